/*
 * Keeps the log lines in a LineStore and gives the view only their count and the top row to show;
 * the view asks for each row's text through appendRowText. log() appends a line and scrolls to it
 * unless a bulk is deferring, in which case pendingTop_ holds the last index until the outermost
 * endBulk or a revealBulk applies it. lineNumber_ counts every line logged over the run, and
 * firstNumber_ is the number of the list's current first line, so a row's number is firstNumber_
 * plus its index.
 */
#include "ui/log_list.h"

#include <algorithm>
#include <climits>

#include "model/text_forms.h"

namespace tindlow {

// The view counts rows in int, so a larger store shows INT_MAX rows.
int LogList::countForView(std::size_t count) {
    return static_cast<int>(std::min<std::size_t>(count, INT_MAX));
}

void LogList::log(const std::wstring& text) {
    if (!enabled_) {
        return;
    }
    // Saturates instead of overflowing; lines past INT32_MAX all share the last number.
    if (lineNumber_ < INT32_MAX) {
        ++lineNumber_;
    }
    lines_.append(text);
    const int count = countForView(lines_.size());
    view_.setLogLineCount(count);
    const int index = count - 1;
    // Only the last index is kept, so the bulk scrolls once at its end.
    if (deferring()) {
        pendingTop_ = index;
    } else {
        view_.setLogTopIndex(index);
    }
}

void LogList::clear() {
    lines_.clear();
    // Numbering continues across a clear: after 42 lines the next line shown is 043.
    firstNumber_ = lineNumber_ < INT32_MAX ? lineNumber_ + 1 : INT32_MAX;
    pendingTop_ = -1;
    view_.setLogLineCount(0);
}

void LogList::logAll(const std::vector<std::wstring>& lines) {
    LogBulk bulk(*this);
    for (const std::wstring& line : lines) {
        log(line);
    }
}

void LogList::beginBulk() {
    // Only the outermost begin resets the bulk state and stops the redraw.
    if (bulkDepth_++ == 0) {
        revealed_ = false;
        pendingTop_ = -1;
        view_.setLogRedraw(false);
    }
}

void LogList::endBulk() {
    // An unmatched end is ignored, and inner ends only lower the depth.
    if (bulkDepth_ == 0 || --bulkDepth_ > 0) {
        return;
    }
    if (pendingTop_ >= 0) {
        view_.setLogTopIndex(pendingTop_);
        pendingTop_ = -1;
    }
    // After a reveal the redraw is already on.
    if (!revealed_) {
        view_.setLogRedraw(true);
    }
    revealed_ = false;
}

void LogList::revealBulk() {
    if (!deferring()) {
        return;
    }
    if (pendingTop_ >= 0) {
        view_.setLogTopIndex(pendingTop_);
        pendingTop_ = -1;
    }
    view_.setLogRedraw(true);
    revealed_ = true;
}

void LogList::concealBulk() {
    // Outside a bulk, or without a reveal, the redraw is left as it is.
    if (bulkDepth_ > 0 && revealed_) {
        revealed_ = false;
        view_.setLogRedraw(false);
    }
}

void LogList::appendRowText(int index, std::wstring& out) const {
    if (index < 0 || static_cast<std::size_t>(index) >= lines_.size()) {
        return;
    }
    // Every line after the first took the next number until the numbers ran out.
    const std::int64_t number =
        std::min<std::int64_t>(std::int64_t{firstNumber_} + index, INT32_MAX);
    // Padded to at least three digits: 7 gives "007", and 1000 stays "1000".
    appendPaddedIntText(out, number, static_cast<int>(kNumberWidth));
    out += kNumberGap;
    lines_.appendTo(static_cast<std::size_t>(index), out);
}

std::wstring LogList::lineText(int index) const {
    std::wstring text;
    appendRowText(index, text);
    return text;
}

std::wstring LogList::content() const {
    std::wstring text;
    const int count = countForView(lines_.size());
    for (int i = 0; i < count; ++i) {
        appendRowText(i, text);
        text += L'\n';
    }
    return text;
}

}  // namespace tindlow
