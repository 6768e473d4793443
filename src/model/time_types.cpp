/*
 * Writes each of the three kinds of seconds to a stream as its bare number of seconds, printed as
 * the double it holds.
 */
#include "model/time_types.h"

#include <ostream>

namespace tindlow {

std::ostream& operator<<(std::ostream& out, Duration length) {
    return out << length.seconds;
}

std::ostream& operator<<(std::ostream& out, TimeOfDay time) {
    return out << time.seconds;
}

std::ostream& operator<<(std::ostream& out, Moment at) {
    return out << at.seconds;
}

}  // namespace tindlow
