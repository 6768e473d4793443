/*
 * Deletes export files older than five days from the exports directory and logs each deletion.
 * hasExportTimeStamp accepts only names that begin with a date-and-time stamp of a fixed shape.
 * exportDayNumber turns the date before the first underscore into a day number, and cleanUpExports
 * compares that number with today's. The heading is logged before the first deletion and the dash
 * line after the last; nothing at all is logged when no file is deleted.
 */
#include "reports/export_cleanup.h"

#include <cmath>
#include <vector>

#include "input/event_input.h"
#include "model/calendar.h"
#include "model/lenient_number.h"

namespace tindlow {

bool hasExportTimeStamp(const std::wstring& name) {
    // Each '0' in the pattern accepts any digit; every other character must match exactly.
    static constexpr wchar_t kPattern[] = L"0000-00-00_00.00.00";
    // The terminating null is not counted, so the stamp is 19 characters long.
    constexpr std::size_t kLength = sizeof kPattern / sizeof kPattern[0] - 1;
    if (name.size() < kLength) {
        return false;
    }
    for (std::size_t i = 0; i < kLength; ++i) {
        const bool digit = name[i] >= L'0' && name[i] <= L'9';
        if (kPattern[i] == L'0' ? !digit : name[i] != kPattern[i]) {
            return false;
        }
    }
    return true;
}

namespace {

// The day number of the date that begins an export file name.
std::int32_t exportDayNumber(const std::wstring& name) {
    // Only the text before the first underscore is read; a part that is missing stays 0.
    const std::wstring date = name.substr(0, name.find(L'_'));
    std::int32_t parts[3] = {0, 0, 0};
    std::size_t from = 0;
    for (int i = 0; i < 3 && from <= date.size(); ++i) {
        const std::size_t end = date.find(L'-', from);
        parts[i] = leadingInt(
            date.substr(from, end == std::wstring::npos ? std::wstring::npos : end - from));
        if (end == std::wstring::npos) {
            break;
        }
        from = end + 1;
    }
    // The parts are read year, month, day, and dayNumberOf takes them in the reverse order.
    return dayNumberOf(parts[2], parts[1], parts[0]);
}

}  // namespace

void cleanUpExports(FileSystem& files, const std::wstring& exportsDirectory, const LocalTime& now,
                    const TextTables& texts, const std::wstring& dashLine, LogSink& log) {
    std::vector<std::wstring> names;
    listFiles(files, exportsDirectory, L".*", names);
    // Today's day number, with the fraction of the day dropped.
    const std::int64_t today = static_cast<std::int64_t>(std::trunc(nowDays(now)));
    bool deleted = false;
    for (const std::wstring& name : names) {
        // Files five days old or newer are kept; a file whose date is six days before today is
        // deleted.
        if (!hasExportTimeStamp(name) || today - exportDayNumber(name) <= 5) {
            continue;
        }
        if (!deleted) {
            log.log(texts.messages[Message::OutdatedExportsDeleted]);
            deleted = true;
        }
        // The name is joined directly to the directory, so the directory is expected to end with
        // its separator.
        files.deleteFile(exportsDirectory + name);
        log.log(exportsDirectory + name);
    }
    if (deleted) {
        log.log(dashLine);
    }
}

}  // namespace tindlow
