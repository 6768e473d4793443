#include "model/time_types.h"

#include <gtest/gtest.h>

#include <concepts>
#include <limits>
#include <type_traits>

namespace tindlow {
namespace {

// A moment, a length of time and a time of day do not mix: neither passes for another, and
// they are compared and added only where the sum means something.
static_assert(!std::is_convertible_v<Duration, Moment>);
static_assert(!std::is_convertible_v<TimeOfDay, Moment>);
static_assert(!std::is_convertible_v<Moment, Duration>);
static_assert(!std::is_convertible_v<TimeOfDay, Duration>);
static_assert(!std::is_convertible_v<Moment, TimeOfDay>);
static_assert(!std::is_convertible_v<Moment, double>);
template <class A, class B>
concept Ordered = requires(A a, B b) {
    a < b;
};
template <class A, class B>
concept Added = requires(A a, B b) {
    a + b;
};
static_assert(!Ordered<Moment, Duration> && !Ordered<Moment, TimeOfDay>);
static_assert(!Added<Moment, TimeOfDay> && !Added<Moment, Moment> && !Added<TimeOfDay, Duration>);
static_assert(requires(Moment m, Duration d) {
    { m + d } -> std::same_as<Moment>;
    { m - d } -> std::same_as<Moment>;
    { m - m } -> std::same_as<Duration>;
});

// The types compute exactly as the plain numbers they hold, NaN included.
TEST(TimeTypes, ComputeAndCompareAsTheirSeconds) {
    const double at = 3'818'000'000.25;
    const double length = 0.1;
    EXPECT_EQ((Moment(at) - Duration(length)).seconds, at - length);
    EXPECT_EQ((Moment(at) + 3.0 * Duration(length)).seconds, at + 3.0 * length);
    EXPECT_EQ((Moment(at) - Moment(length)).seconds, at - length);
    const Moment nan(std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(nan == nan);
    EXPECT_FALSE(nan < Moment(0.0) || nan > Moment(0.0) || nan <= nan);
}

}  // namespace
}  // namespace tindlow
