#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "input/event_input.h"
#include "model/dictionary.h"
#include "model/text_tables.h"

namespace tindlow {

// Where a line of an event file lies: its file, its number among the lines of the file (as the
// reader counts them, header included) and its row number column (the workbook's row).
struct KeyLinePlace {
    std::wstring path;
    std::size_t line = 0;
    std::wstring row;
};

// A key used by more than one line: the line a later one replaced, and the line that is used.
// A key used by three lines gives two of them, each with the line used.
struct DuplicateKey {
    std::wstring key;
    KeyLinePlace dropped;
    KeyLinePlace used;
};

// The box lists this many duplicates and counts the rest; the log list names them all.
inline constexpr std::size_t kDuplicateKeysInBox = 10;

// The duplicates a loading's commit reported, in the order their dropped lines were read.
// `stagedLines` holds the line number of every entry staged, in the order of staging; `complete`
// is the dictionary after the commit, which holds the entries used.
std::vector<DuplicateKey> duplicateKeys(const std::vector<Dictionary::Replaced>& replaced,
                                        const StagedLineNumbers& stagedLines,
                                        const Dictionary& complete);

// The log line of one duplicate.
std::wstring duplicateKeyLogLine(const DuplicateKey& duplicate, const TextTables& texts);
// The one box of a loading: the first kDuplicateKeysInBox duplicates and how many more there are.
std::wstring duplicateKeysBoxText(const std::vector<DuplicateKey>& duplicates,
                                  const TextTables& texts);

// Logs a line for each duplicate and the dash line after them, then shows the box through the
// error box budget. Nothing when there are none.
void tellDuplicateKeys(EventInput& input, const std::vector<DuplicateKey>& duplicates);

}  // namespace tindlow
