/*
 * Finds where a reminder key's line came from using only what the last loading left: first the
 * dictionary's entry, then the last skipped line with that key.
 */
#include "commands/key_lookup.h"

#include "model/text_replace.h"

namespace tindlow {

namespace {

std::wstring workbookOf(const std::wstring& eventFile) {
    return replacedAll(eventFile, L".csv", L".xlsm");
}

}  // namespace

std::optional<KeyLocation> locateKey(const Dictionary& complete, const SkippedLines& skipped,
                                     std::wstring_view key) {
    // An entry in the dictionary wins over any skipped line of the same key.
    if (const ReminderEntry* entry = complete.find(key)) {
        return KeyLocation{workbookOf(entry->sFile()), entry->sRowNumber(), entry->sKey()};
    }
    if (const SkippedLines::Line* line = skipped.findLast(key)) {
        return KeyLocation{workbookOf(*line->file), line->rowNumber, line->key};
    }
    return std::nullopt;
}

}  // namespace tindlow
