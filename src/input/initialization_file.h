#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "input/network_path.h"
#include "model/log_sink.h"
#include "model/reminder_entry.h"
#include "model/text_tables.h"
#include "model/time_types.h"

namespace tindlow {

// The limits of the numeric keys: values outside the first three are moved to the nearest
// limit, a [RemindHours] value outside its range is ignored.
inline constexpr std::int32_t kExecutionLoopSecondsMin = 1;
inline constexpr std::int32_t kExecutionLoopSecondsMax = 3600;
inline constexpr std::int32_t kFlashLimitMax = 100;
inline constexpr std::int32_t kRemindHoursMin = 1;
inline constexpr std::int32_t kRemindHoursMax = kLongestRemindHours;

// How the window shows after start-up: the [WindowSize] value of the initialization file.
enum class WindowSizeMode : std::int32_t { Hidden = 0, Minimized = 1, Normal = 2 };
inline constexpr std::int32_t kWindowSizeModeMax =
    static_cast<std::int32_t>(WindowSizeMode::Normal);

// The five settings of the initialization file, with their values before any reading.
struct InitializationSettings {
    std::int32_t executionLoopPeriod = 1;  // ticks of 500 ms between two reminder checks
    WindowSizeMode windowSizeMode = WindowSizeMode::Normal;
    std::int32_t flashLimit = 0;
    Duration defaultPostTrigger = 259200.0;
    std::wstring networkPath;  // ends with a backslash when set
    NetworkPathState networkPathState = NetworkPathState::None;
};

// A number of the initialization file outside the range of its key, as applying its line met
// it: the first three keys then take the nearest limit, [RemindHours] keeps its earlier value.
struct InitializationValueOutOfRange {
    std::size_t lineNumber = 0;
    std::wstring_view key;  // "[ExecutionLoop]", "[WindowSize]", "[NumFlashing]", "[RemindHours]"
    std::int32_t low = 0;
    std::int32_t high = 0;
    std::wstring value;  // the text before the first ";"
    bool keepsEarlierValue = false;
};
using InitializationProblems = std::function<void(const InitializationValueOutOfRange&)>;

// Applies the lines of the initialization file in order and logs each one: the first of the
// five keys a line contains decides, its value is the text before the first ";". Keys missing
// from the file leave their earlier values. Every value out of range also goes to `problems`,
// when given.
void applyInitializationLines(const std::vector<std::wstring>& lines, const std::wstring& path,
                              const TextTables& texts, const std::wstring& dashLine, LogSink& log,
                              InitializationSettings& settings,
                              const InitializationProblems& problems = {});

}  // namespace tindlow
