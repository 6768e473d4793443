/*
 * Keeps a parsed line's start date in step with its Date text: both setters parse it again when
 * that text changes, and sFile() answers an empty path for a line given no file.
 */
#include "model/reminder_entry.h"

namespace tindlow {

const std::wstring& ParsedLine::sFile() const {
    static const std::wstring kNone;
    return file_ != nullptr ? *file_ : kNone;
}

void ParsedLine::setTexts(const EntryTextViews& texts) {
    texts_ = EntryTexts(texts);
    startDate_ = parseDateText(texts[static_cast<std::size_t>(EntryText::Date)]);
}

void ParsedLine::setText(EntryText which, std::wstring_view text) {
    texts_.set(which, text);
    if (which == EntryText::Date) {
        startDate_ = parseDateText(text);
    }
}

void ParsedLine::setFile(std::wstring_view path) {
    file_ = std::make_shared<const std::wstring>(path);
}

}  // namespace tindlow
