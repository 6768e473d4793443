/*
 * Turns the replacements a dictionary commit reports into described duplicate keys and tells them.
 * duplicateKeys orders the replacements by staging position and turns staged positions into file
 * line numbers. It takes the used line's file and row from the entry the committed dictionary
 * holds. duplicateKeyLogLine and duplicateKeysBoxText format the results from the text tables.
 * tellDuplicateKeys logs each one, then a dash line, then shows one box.
 */
#include "input/duplicate_keys.h"

#include <algorithm>
#include <cstdint>

#include "model/text_forms.h"

namespace tindlow {

namespace {

std::size_t lineAt(const StagedLineNumbers& stagedLines, std::size_t stagedAt) {
    return stagedAt < stagedLines.size() ? stagedLines[stagedAt] : 0;
}

// "line 4 of C:\...\Team.csv (workbook row 3)"; without the row when the column is empty.
std::wstring placeText(const KeyLinePlace& place, const TextTables& texts) {
    std::wstring text = texts.messages[Message::KeyPlaceLine] +
                        intText(static_cast<std::int64_t>(place.line)) +
                        texts.messages[Message::KeyPlaceFile] + place.path;
    // An empty row column leaves the row part and its closing parenthesis out.
    if (!place.row.empty()) {
        text += texts.messages[Message::KeyPlaceRow] + place.row + L")";
    }
    return text;
}

// An empty key column is a key as well, shared by every line without one.
std::wstring keyText(const std::wstring& key) {
    // The empty key is shown as two quote marks so the message still names it.
    return key.empty() ? L"\"\"" : key;
}

// "line ... is dropped, line ... is used."
std::wstring bothPlaces(const DuplicateKey& duplicate, const TextTables& texts) {
    return placeText(duplicate.dropped, texts) + texts.messages[Message::DuplicateKeyDropped] +
           placeText(duplicate.used, texts) + texts.messages[Message::DuplicateKeyUsed];
}

}  // namespace

std::vector<DuplicateKey> duplicateKeys(const std::vector<Dictionary::Replaced>& replaced,
                                        const StagedLineNumbers& stagedLines,
                                        const Dictionary& complete) {
    // Pointers are sorted, so the replacements are not copied; stagedAt is the dropped line's
    // staging position, which puts them in reading order.
    std::vector<const Dictionary::Replaced*> inReadingOrder;
    inReadingOrder.reserve(replaced.size());
    for (const Dictionary::Replaced& entry : replaced) {
        inReadingOrder.push_back(&entry);
    }
    std::sort(inReadingOrder.begin(), inReadingOrder.end(),
              [](const Dictionary::Replaced* a, const Dictionary::Replaced* b) {
                  return a->stagedAt < b->stagedAt;
              });
    std::vector<DuplicateKey> duplicates;
    duplicates.reserve(replaced.size());
    for (const Dictionary::Replaced* entry : inReadingOrder) {
        DuplicateKey& duplicate = duplicates.emplace_back();
        duplicate.key = entry->entry.sKey();
        // The dropped place comes wholly from the replaced entry itself.
        duplicate.dropped = {entry->entry.sFile(), lineAt(stagedLines, entry->stagedAt),
                             entry->entry.sRowNumber()};
        // The used line number comes from keptAt, but its file and row come from the dictionary's
        // entry for the key. If the key is not found, path and row stay empty and the row is left
        // out of the text.
        duplicate.used.line = lineAt(stagedLines, entry->keptAt);
        if (const ReminderEntry* used = complete.find(duplicate.key)) {
            duplicate.used.path = used->sFile();
            duplicate.used.row = used->sRowNumber();
        }
    }
    return duplicates;
}

std::wstring duplicateKeyLogLine(const DuplicateKey& duplicate, const TextTables& texts) {
    return texts.messages[Message::DuplicateKey] + keyText(duplicate.key) +
           texts.messages[Message::DuplicateKeyLines] + bothPlaces(duplicate, texts) + L" " +
           texts.messages[Message::DuplicateKeyAdvice];
}

std::wstring duplicateKeysBoxText(const std::vector<DuplicateKey>& duplicates,
                                  const TextTables& texts) {
    std::wstring text = texts.messages[Message::DuplicateKeysHeading];
    // With 13 duplicates, 10 are listed and the closing text counts the other 3.
    const std::size_t listed = std::min(duplicates.size(), kDuplicateKeysInBox);
    for (std::size_t i = 0; i < listed; ++i) {
        text += keyText(duplicates[i].key) + L": " + bothPlaces(duplicates[i], texts) + L"\n";
    }
    if (duplicates.size() > listed) {
        text += texts.messages[Message::DuplicateKeysMore] +
                intText(static_cast<std::int64_t>(duplicates.size() - listed)) +
                texts.messages[Message::DuplicateKeysMoreEnd];
    }
    return text + texts.messages[Message::DuplicateKeyAdvice];
}

void tellDuplicateKeys(EventInput& input, const std::vector<DuplicateKey>& duplicates) {
    // Returning here writes neither the dash line nor the box.
    if (duplicates.empty()) {
        return;
    }
    for (const DuplicateKey& duplicate : duplicates) {
        input.log.log(duplicateKeyLogLine(duplicate, input.texts));
    }
    input.log.log(input.dashLine);
    input.errorBoxes.showCounted(duplicateKeysBoxText(duplicates, input.texts));
}

}  // namespace tindlow
