/*
 * Builds two text reports of reminder entries, the complete dictionary and today's reminders, by
 * writing a heading and then one block per entry to a TextSink. appendBlock makes each block: the
 * raw text fields first, then the computed times, counts and remind matrix with readable
 * conversions, closed by the dash line. The complete report computes each entry's event time for
 * the given day from the entry's rule. Today's report takes the event time the entry's state
 * already holds. The string forms gather the sink's output and return it as one text.
 */
#include "reports/dictionary_report.h"

#include <utility>

#include "model/text_forms.h"
#include "schedule/event_computation.h"

namespace tindlow {

namespace {

// One entry, one field per line, the raw value next to a readable conversion. The labels are
// the field names and stay English in both languages; units and explanations follow the
// language.
void appendBlock(std::wstring& text, const ReminderEntry& e, Moment nextEventTimeSec,
                 const TextTables& texts, const std::wstring& dashLine) {
    const auto& m = texts.messages;
    // Looked up once, since every seconds value of the block carries this unit.
    const std::wstring& seconds = m[Message::SecondsUnit];
    // A time line holds the label, the raw seconds with the seconds unit, and the same moment as
    // date and time in brackets.
    auto timeLine = [&](const wchar_t* label, Moment value) {
        return label + fixed2Text(value.seconds) + seconds + L" [=>" + formatDateTime(value) +
               L"]\n";
    };
    text += L"File: " + e.sFile() + L"\n";
    text += L"Dictionary Key: " + e.sKey() + L"\n";
    text += L"sWhat: " + e.sWhat() + L"\n";
    text += L"sText : " + e.sText() + L"\n";
    text += L"sDate : " + e.sDate() + L"\n";
    text += L"sTime : " + e.sTime() + m[Message::ExcelDoubleNote] + L"\n";
    text += L"sPretrigg : " + e.sPretrigg() + m[Message::MinutesUnit] + L"\n";
    text += L"sRepeat : " + e.sRepeat() + L"\n";
    text += L"sInterval : " + e.sInterval() + L"\n";
    text += L"sRowNumber : " + e.sRowNumber() + L"\n";
    text += L"dayTime : " + fixed2Text(e.dayTime.seconds) + seconds + L" [=>" +
            formatTimeOfDay(e.dayTime) + L"]\n";
    // The raw seconds are converted to minutes by dividing by 60, so 1800 seconds shows as 30
    // minutes.
    text += L"preTrigger : " + fixed2Text(e.preTrigger.seconds) + seconds + L" [=>" +
            fixed2Text(e.preTrigger.seconds / 60.0) + m[Message::MinutesUnit] + L"]\n";
    // Converted to hours by dividing by 3600, so 7200 seconds shows as 2 hours.
    text += L"postTrigger : " + fixed2Text(e.postTrigger.seconds) + seconds + L" [=>" +
            fixed2Text(e.postTrigger.seconds / 3600.0) + m[Message::HoursUnit] + L"]\n";
    text += timeLine(L"nextAskSec: ", e.state.nextAskSec);
    // This time comes from the caller, not from the entry, so the same entry can show different
    // event times in the two reports.
    text += timeLine(L"nextEventTimeSec: ", nextEventTimeSec);
    text += timeLine(L"triggerEventTimeSec: ", e.state.triggerEventTimeSec);
    text += timeLine(L"lastOutputSec: ", e.state.lastOutputSec);
    text += L"repeat : " + intText(e.repeat) + L"\n";
    text += L"interval : " + intText(e.interval) + L"\n";
    // The kind is shown as its number, followed by the legend from the message table.
    text += L"incType : " + intText(number(e.incType)) + m[Message::IncTypeLegend] + L"\n";
    text += L"dayPointer: " + intText(e.dayPointer) + L"\n";
    // The matrix is written twice, in hexadecimal and in binary.
    text += L"remindMatrix: " + hexText(e.state.remindMatrix) + L" [=>bin: " +
            binaryText(e.state.remindMatrix) + L"]\n";
    text += dashLine + L"\n";
}

}  // namespace

void writeCompleteReport(const Dictionary& complete, const DayMonthYear& day,
                         const TextTables& texts, const std::wstring& dashLine, TextSink& sink) {
    sink.write(texts.messages[Message::CompleteDictionaryHeading]);
    std::wstring block;
    // One buffer is cleared and reused for every entry, and each block goes to the sink as soon as
    // it is made.
    for (const ReminderEntry& entry : complete) {
        block.clear();
        // The event time is computed afresh from the entry's rule for `day`.
        appendBlock(block, entry, eventTimeOf(eventRuleOf(entry), day), texts, dashLine);
        sink.write(block);
    }
}

void writeTodaysReport(const Dictionary& today, const TextTables& texts,
                       const std::wstring& dashLine, TextSink& sink) {
    sink.write(texts.messages[Message::TodaysDictionaryHeading]);
    // The heading is still written first; the loop below then writes nothing.
    if (today.empty()) {
        // German has no leading blank; neither has a line end.
        sink.write(texts.messages[Message::NoReminderToday]);
    }
    std::wstring block;
    for (const ReminderEntry& entry : today) {
        block.clear();
        appendBlock(block, entry, entry.state.nextEventTimeSec, texts, dashLine);
        sink.write(block);
    }
}

std::wstring completeReport(const Dictionary& complete, const DayMonthYear& day,
                            const TextTables& texts, const std::wstring& dashLine) {
    CollectingTextSink sink;
    writeCompleteReport(complete, day, texts, dashLine, sink);
    // Moves the collected text out instead of copying it.
    return std::move(sink.text());
}

std::wstring todaysReport(const Dictionary& today, const TextTables& texts,
                          const std::wstring& dashLine) {
    CollectingTextSink sink;
    writeTodaysReport(today, texts, dashLine, sink);
    return std::move(sink.text());
}

}  // namespace tindlow
