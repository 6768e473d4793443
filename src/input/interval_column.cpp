/*
 * Turns an event line's interval column into a recurrence and builds the message shown when the
 * column is refused. decideInterval reads plain digits directly. Any other text goes through
 * parseIntervalText, which splits it at the keyword "abs", "mwd" or "mmd" into a number before and
 * a number after. The two month forms are then checked by monthFormChecks. When the decision is
 * not accepted, intervalRejectionMessage turns its invalid characters or failed checks into text.
 */
#include "input/interval_column.h"

#include <algorithm>
#include <array>

#include "model/lenient_number.h"
#include "model/text_forms.h"

namespace tindlow {

namespace {

bool isDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

// Empty text is not digits only.
bool isDigitsOnly(std::wstring_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

// The checks of the two month forms; `limit` is the largest pointer either way (5 weeks or 31
// days), `aboveLimit` the message reporting a pointer beyond it.
std::vector<Message> monthFormChecks(const IntervalParts& parts, std::int32_t limit,
                                     Message aboveLimit, bool zeroAllowed) {
    // Every check runs, so the message can name all failures at once.
    std::vector<Message> failed;
    // The number before the keyword counts months in steps of 30: "60mwd2" gives an interval of 2.
    if (parts.numberBefore % 30 != 0) {
        failed.push_back(Message::MonthNotDivisibleBy30);
    }
    // Negative pointers down to -limit pass, just like positive ones.
    if (parts.numberAfter > limit || parts.numberAfter < -limit) {
        failed.push_back(aboveLimit);
    }
    if (!zeroAllowed && parts.numberAfter == 0) {
        failed.push_back(Message::WeekZero);
    }
    return failed;
}

}  // namespace

IntervalParts parseIntervalText(std::wstring_view text) {
    const std::wstring_view trimmedText = trimmedView(text);
    IntervalParts parts;
    // Searched in this order; the first keyword found is the one that counts.
    static const std::array<const wchar_t*, 3> kKeywords = {L"abs", L"mwd", L"mmd"};
    for (const wchar_t* keyword : kKeywords) {
        const std::size_t at = trimmedText.find(keyword);
        if (at == std::wstring_view::npos) {
            continue;
        }
        parts.keyword = keyword;
        // Each side is trimmed and read leniently: "60 mwd -1" gives 60 before and -1 after.
        parts.numberBefore = leadingInt(trimmedView(trimmedText.substr(0, at)));
        parts.numberAfter = leadingInt(trimmedView(trimmedText.substr(at + parts.keyword.size())));
        return parts;
    }
    for (const wchar_t c : trimmedText) {
        if (!isDigit(c)) {
            parts.invalidChars.push_back(c);
        }
    }
    if (parts.invalidChars.empty()) {
        // A text without a keyword always leaves invalidChars non-empty, so decideInterval refuses
        // it.
        parts.invalidChars = L"nocharsfound";
    }
    return parts;
}

IntervalDecision decideInterval(std::wstring_view trimmedText) {
    IntervalDecision decision;
    if (isDigitsOnly(trimmedText)) {
        // Beyond 32 bits the value saturates at 2147483647, which is a plain number of days.
        const std::int32_t value = leadingInt(trimmedText);
        decision.accepted = true;
        // 30 is tested before 365. So 60 gives Months 2, 730 gives Years 2 (730 % 30 is 10), 45
        // gives Days 45, and 10950 gives Months 365.
        if (value % 30 == 0) {
            decision.incType = RecurrenceKind::Months;
            decision.interval = value / 30;
        } else if (value % 365 == 0) {
            decision.incType = RecurrenceKind::Years;
            decision.interval = value / 365;
        } else {
            decision.incType = RecurrenceKind::Days;
            decision.interval = value;
        }
        return decision;
    }
    const IntervalParts parts = parseIntervalText(trimmedText);
    if (!parts.invalidChars.empty()) {
        decision.invalidChars = parts.invalidChars;
        return decision;
    }
    // Days exactly as written, even when they divide by 30: "30abs" gives Days 30. The number
    // after the keyword is not used.
    if (parts.keyword == L"abs") {
        decision.accepted = true;
        decision.incType = RecurrenceKind::Days;
        decision.interval = parts.numberBefore;
        return decision;
    }
    // "mwd" allows pointers up to 5 and refuses 0; "mmd" allows pointers up to 31 and accepts 0.
    const bool weekday = parts.keyword == L"mwd";
    decision.failedChecks = weekday ? monthFormChecks(parts, 5, Message::WeekAbove5, false)
                                    : monthFormChecks(parts, 31, Message::MonthDayAbove31, true);
    if (!decision.failedChecks.empty()) {
        return decision;
    }
    decision.accepted = true;
    decision.incType = weekday ? RecurrenceKind::MonthWeekday : RecurrenceKind::MonthDay;
    // "90mmd15" gives an interval of 3 months with a day pointer of 15.
    decision.interval = parts.numberBefore / 30;
    decision.dayPointer = parts.numberAfter;
    return decision;
}

std::wstring intervalRejectionMessage(const IntervalDecision& decision,
                                      const std::wstring& trimmedText, const std::wstring& path,
                                      std::int64_t lineNumber, const TextTables& texts) {
    std::wstring text;
    // Invalid characters take precedence. Otherwise the message is the failed-checks heading
    // followed by each check's text in the order it failed.
    if (!decision.invalidChars.empty()) {
        text = texts.messages[Message::IntervalInvalidCharacters] + trimmedText + L"; " +
               texts.messages[Message::InvalidCharacters] + decision.invalidChars;
    } else {
        text = texts.messages[Message::IntervalFailedChecks];
        for (const Message check : decision.failedChecks) {
            text += texts.messages[check];
        }
    }
    // Both forms end with the file path and the line number on lines of their own.
    text += L"\n" + texts.messages[Message::FilePathLabel] + path + L"\n" +
            texts.messages[Message::LineNumberLabel] + intText(lineNumber);
    return text;
}

}  // namespace tindlow
