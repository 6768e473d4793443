#pragma once
#include <string>

#include "model/calendar.h"
#include "model/dictionary.h"
#include "model/text_tables.h"
#include "reports/text_sink.h"

namespace tindlow {

// Every entry of the complete dictionary, one field per line, raw values next to readable
// conversions; the event time shown is the entry's occurrence of `day`, the day today's reminders
// were built for. Reads the entries and changes none.
void writeCompleteReport(const Dictionary& complete, const DayMonthYear& day,
                         const TextTables& texts, const std::wstring& dashLine, TextSink& sink);
// Every entry of today's reminders as it stands, with the reminders given.
void writeTodaysReport(const Dictionary& today, const TextTables& texts,
                       const std::wstring& dashLine, TextSink& sink);
// The same reports as one text.
std::wstring completeReport(const Dictionary& complete, const DayMonthYear& day,
                            const TextTables& texts, const std::wstring& dashLine);
std::wstring todaysReport(const Dictionary& today, const TextTables& texts,
                          const std::wstring& dashLine);

}  // namespace tindlow
