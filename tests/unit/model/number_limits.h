#pragma once
#include <cstdint>
#include <limits>

#include "model/calendar.h"

namespace tindlow {

// The edges of the number types that the readers and the computations must survive.
inline constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The never moment as a plain number, for tables of times.
inline constexpr double kNeverSeconds = kNeverSec.seconds;

}  // namespace tindlow
