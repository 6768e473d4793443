/*
 * Applies the initialization file's lines to `settings` one by one and logs each line. A line's
 * value is its text before the first ";". The keys are tested in a fixed order, and the first key
 * found anywhere in the line decides how the line is used. Numeric values are read leniently, and
 * any value outside its range goes to `problems` first. The first three numeric keys are then
 * clamped to their limits, while [RemindHours] keeps its earlier value. A network path is stored
 * with a trailing backslash, and its state is reset to NotReached.
 */
#include "input/initialization_file.h"

#include <algorithm>

#include "model/lenient_number.h"
#include "model/text_forms.h"

namespace tindlow {

namespace {

// A line without ";" gives an empty value, not the whole line.
std::wstring firstColumn(const std::wstring& line) {
    const auto end = line.find(L';');
    return end == std::wstring::npos ? std::wstring() : line.substr(0, end);
}

// A plain substring search: the key may stand anywhere, even after the ";".
bool contains(const std::wstring& line, std::wstring_view key) {
    return line.find(key) != std::wstring::npos;
}

// The numeric keys in the order a line is tested for them, with their ranges.
struct NumericKey {
    std::wstring_view key;
    std::int32_t low;
    std::int32_t high;
};
constexpr NumericKey kExecutionLoop{L"[ExecutionLoop]", kExecutionLoopSecondsMin,
                                    kExecutionLoopSecondsMax};
constexpr NumericKey kWindowSize{L"[WindowSize]", 0, kWindowSizeModeMax};
constexpr NumericKey kNumFlashing{L"[NumFlashing]", 0, kFlashLimitMax};
constexpr NumericKey kRemindHours{L"[RemindHours]", kRemindHoursMin, kRemindHoursMax};

}  // namespace

void applyInitializationLines(const std::vector<std::wstring>& lines, const std::wstring& path,
                              const TextTables& texts, const std::wstring& dashLine, LogSink& log,
                              InitializationSettings& settings,
                              const InitializationProblems& problems) {
    log.log(texts.messages[Message::Reading] + path + L":");
    std::size_t number = 0;
    for (const std::wstring& line : lines) {
        ++number;
        const std::wstring prefix =
            texts.messages[Message::Line] + paddedIntText(static_cast<std::int64_t>(number), 2);
        const std::wstring value = firstColumn(line);
        // The number of a numeric key, told to `problems` when it lies outside the key's range.
        auto numberOf = [&](const NumericKey& key, bool keepsEarlierValue) {
            const std::int32_t read = leadingInt(value);
            if (problems && (read < key.low || read > key.high)) {
                problems({number, key.key, key.low, key.high, value, keepsEarlierValue});
            }
            return read;
        };
        // A line holding two keys counts only for the one tested first here.
        if (contains(line, kExecutionLoop.key)) {
            const std::int32_t seconds = std::clamp(numberOf(kExecutionLoop, false),
                                                    kExecutionLoop.low, kExecutionLoop.high);
            // Stored in 500 ms ticks: a value of 5 seconds becomes 10 ticks.
            settings.executionLoopPeriod = 2 * seconds;
            log.log(prefix + L": [ExecutionLoop] = " + intText(seconds));
        } else if (contains(line, kWindowSize.key)) {
            const std::int32_t mode =
                std::clamp(numberOf(kWindowSize, false), kWindowSize.low, kWindowSize.high);
            settings.windowSizeMode = static_cast<WindowSizeMode>(mode);
            log.log(prefix + L": [WindowSize] = " + intText(mode));
        } else if (contains(line, kNumFlashing.key)) {
            settings.flashLimit =
                std::clamp(numberOf(kNumFlashing, false), kNumFlashing.low, kNumFlashing.high);
            log.log(prefix + L": [NumFlashing] = " + intText(settings.flashLimit));
        } else if (contains(line, kRemindHours.key)) {
            // Not clamped. A value of 3 becomes 10800 seconds, while 0 leaves the earlier value
            // but is still logged as 0.
            const std::int32_t hours = numberOf(kRemindHours, true);
            if (hours >= kRemindHours.low && hours <= kRemindHours.high) {
                settings.defaultPostTrigger = hours * 3600.0;
            }
            log.log(prefix + L": [RemindHours] = " + intText(hours));
        } else if (contains(line, L"[NetworkPathDateFiles]")) {
            // An empty value leaves the earlier path and state, and the log then shows the earlier
            // path.
            std::wstring networkPath = trimmed(value);
            if (!networkPath.empty()) {
                if (networkPath.back() != L'\\') {
                    networkPath += L'\\';
                }
                settings.networkPath = networkPath;
                settings.networkPathState = NetworkPathState::NotReached;
            }
            log.log(prefix + L": [NetworkPathDateFiles] = " + settings.networkPath);
        } else {
            log.log(prefix + L": " + line);
        }
    }
    log.log(dashLine);
}

}  // namespace tindlow
