#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "input/skipped_lines.h"
#include "model/dictionary.h"

namespace tindlow {

// Where the line of a reminder key is: its workbook (the event file with ".csv" replaced by
// ".xlsm"), the row number the line carries and the key as it stands there.
struct KeyLocation {
    std::wstring workbookPath;
    std::wstring rowNumber;
    std::wstring key;
};

// The line of `key` as the last loading read it: the line of its entry, or, for a key that no
// entry has, the last skipped line that carries it. Nothing is read again and nothing changes.
std::optional<KeyLocation> locateKey(const Dictionary& complete, const SkippedLines& skipped,
                                     std::wstring_view key);

}  // namespace tindlow
