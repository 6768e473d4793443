/*
 * Keeps the applied text tables apart from the language name until apply() runs.
 */
#include "app/language.h"

namespace tindlow {

Language::Language() : texts_(emptyTables()) {}

void Language::apply() {
    texts_ = tablesFor(name_);
}

const std::wstring& Language::text(Message message) const {
    return texts_.messages[message];
}

}  // namespace tindlow
