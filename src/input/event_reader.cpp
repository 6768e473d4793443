#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "input/event_input.h"
#include "input/event_line.h"
#include "input/interval_column.h"
#include "input/staging_estimate.h"
#include "input/trigger_periods.h"
#include "model/calendar.h"
#include "model/lenient_number.h"
#include "model/reserved_keys.h"
#include "model/text_forms.h"

namespace tindlow {

namespace {

// The first seven columns as a line of defaults set them; a data line's empty column takes the
// default of its column.
constexpr std::size_t kDefaultedColumns = 7;
using EventDefaults = std::array<std::wstring, kDefaultedColumns>;
constexpr std::size_t kTimeColumn = 3;

// A line of defaults changes the defaults of the lines after it in the same file.
void applyDefaultLine(const EventColumnViews& columns, EventDefaults& defaults) {
    const std::wstring_view first = columns[0];
    if (first.find(L'=', 1) != std::wstring_view::npos) {
        std::size_t start = first.find(L'=') + 1;
        while (start < first.size() && isBlank(first[start])) {
            ++start;
        }
        defaults[0] = first.substr(start);
    }
    for (std::size_t column = 1; column < kDefaultedColumns; ++column) {
        if (!columns[column].empty()) {
            defaults[column] = columns[column];
        }
    }
    if (!columns[kTimeColumn].empty()) {
        defaults[kTimeColumn] = commasToPoints(std::move(defaults[kTimeColumn]));
    }
}

// The texts of a data line: columns 1 to 7 over the defaults (an empty column takes the default
// of its column), the key and the row number. Views into the line and the defaults, and into
// `what` and `time` for the two texts that are not a column as it stands.
struct LineTexts {
    EntryTextViews views;
    std::wstring what;
    std::wstring time;

    std::wstring_view& operator[](EntryText which) {
        return views[static_cast<std::size_t>(which)];
    }
};

void takeColumnsOverDefaults(const EventColumnViews& columns, const EventDefaults& defaults,
                             LineTexts& texts) {
    const auto source = [&columns, &defaults](std::size_t column) {
        return columns[column].empty() ? std::wstring_view(defaults[column]) : columns[column];
    };
    const std::wstring_view what = source(0);
    const std::wstring_view text = source(1);
    // The pop-up shows title and text side by side.
    const bool blankBetween =
        !what.empty() && !text.empty() && !what.ends_with(L' ') && !text.starts_with(L' ');
    texts.what = what;
    if (blankBetween) {
        texts.what += L' ';
    }
    texts[EntryText::What] = texts.what;
    texts[EntryText::Text] = text;
    texts[EntryText::Date] = source(2);
    if (columns[kTimeColumn].empty()) {
        texts[EntryText::Time] = defaults[kTimeColumn];
    } else {
        texts.time = columns[kTimeColumn];
        std::replace(texts.time.begin(), texts.time.end(), L',', L'.');
        texts[EntryText::Time] = texts.time;
    }
    texts[EntryText::Pretrigg] = source(4);
    texts[EntryText::Repeat] = source(5);
    // Only the trimmed interval column is ever looked at.
    texts[EntryText::Interval] = trimmedView(source(6));
    texts[EntryText::Key] = columns[7];
    texts[EntryText::RowNumber] = columns[8];
}

// How a line recurs, as its interval column says.
struct Recurrence {
    RecurrenceKind incType = RecurrenceKind::NotUsed;
    std::int32_t interval = 0;
    std::int32_t dayPointer = 0;
};

// Decides the interval column of a line; nothing when the line is to be skipped: a comment, "-1",
// or a column refused after its message box. An empty column or "0" becomes "0x7FFFFFFF", a single
// event.
std::optional<Recurrence> decideIntervalColumn(EventInput& input, std::wstring_view& column,
                                               const std::wstring& path, std::size_t lineNumber) {
    if (column.starts_with(L'#') || column == L"-1") {
        return std::nullopt;
    }
    if (column.empty() || column == L"0") {
        column = L"0x7FFFFFFF";
        return Recurrence{RecurrenceKind::Single, 2147483647, 0};
    }
    const IntervalDecision decision = decideInterval(column);
    if (!decision.accepted) {
        const std::wstring text =
            intervalRejectionMessage(decision, std::wstring(column), path,
                                     static_cast<std::int64_t>(lineNumber), input.texts);
        if (input.observer != nullptr) {
            input.observer->lineProblem(path, lineNumber, text);
        }
        input.errorBoxes.showCounted(text);
        return std::nullopt;
    }
    return Recurrence{decision.incType, decision.interval, decision.dayPointer};
}

// False, after its message box, for a key whose reminders the emitted reminders log cannot keep:
// one holding the log's field separator would not be found there again, and the test reminder's
// key is never written there. Such a line would give its reminders again after every reload.
bool acceptKey(EventInput& input, std::wstring_view key, const std::wstring& path,
               std::size_t lineNumber) {
    Message refusal{};
    if (key.find(kEmittedFieldSeparator) != std::wstring_view::npos) {
        refusal = Message::KeyHoldsSeparator;
    } else if (key == kTestReminderKey) {
        refusal = Message::KeyOfTestReminder;
    } else {
        return true;
    }
    const TextTables& texts = input.texts;
    std::wstring text = texts.messages[refusal];
    text += key;
    text += L"\n" + texts.messages[Message::FilePathLabel] + path + L"\n" +
            texts.messages[Message::LineNumberLabel] +
            intText(static_cast<std::int64_t>(lineNumber));
    if (input.observer != nullptr) {
        input.observer->lineProblem(path, lineNumber, text);
    }
    input.errorBoxes.showCounted(text);
    return false;
}

// Tells, in the log list and in a box, of a date that lies further outside the calendar than a
// day that runs on into the next month: the line is loaded all the same and computed with the
// date dayNumberOf makes of it, which the texts name. The observer judges the date of the entry
// it is told of by itself.
void tellDateFarOutsideCalendar(EventInput& input, const ReminderEntry& entry,
                                const std::wstring& path, std::size_t lineNumber) {
    const TextTables& texts = input.texts;
    const std::wstring sentence = texts.messages[Message::DateOutsideCalendar] + entry.sDate() +
                                  texts.messages[Message::DateComputedAs] +
                                  formatDate(dateInUse(entry.startDate())) +
                                  texts.messages[Message::DateOutsideCalendarEnd];
    const std::wstring file = texts.messages[Message::FilePathLabel] + path;
    const std::wstring line =
        texts.messages[Message::LineNumberLabel] + intText(static_cast<std::int64_t>(lineNumber));
    input.log.log(sentence + L" " + file + L", " + line);
    input.errorBoxes.showCounted(sentence + L"\n" + file + L"\n" + line);
}

}  // namespace

void readEventFile(EventInput& input, const std::wstring& path) {
    stageEventFile(input, path);
    input.complete.commitStaged();
}

void stageEventFile(EventInput& input, const std::wstring& path, StagedLineNumbers* stagedLines) {
    const bool keepEntries = input.observer == nullptr || input.observer->entriesKept();
    const TextTables& texts = input.texts;
    // "Reading <path>:" comes with the first bytes: a file that cannot be opened (locked by
    // another program, a directory named like an event file, gone since it was listed) is
    // reported as missing instead, and the loading goes on with the next.
    bool announced = false;
    const auto announce = [&] {
        if (!announced) {
            input.log.log(texts.messages[Message::Reading] + path + L":");
        }
        announced = true;
    };

    // The file is read in parts and each line is handled as soon as it is complete, so that a
    // loading holds one line of the file at a time. Each line is made as text in one buffer kept
    // for the whole file, right behind its "Line NN: " log prefix, so that the log line is the
    // buffer itself. The columns are parts of the buffer until the next line.
    std::wstring buffer;
    EventDefaults defaults;
    // The path once for every entry of the file.
    const SharedPath sharedPath = std::make_shared<const std::wstring>(path);
    LineTexts lineTexts;
    std::size_t lineNumber = 0;
    // A large file makes room for its entries once its first lines tell how many to expect.
    StagingEstimate estimate(keepEntries ? input.files.fileSize(path) : std::nullopt);
    // A data line that becomes no entry keeps its key for the key lookup.
    const auto skipped = [&](const EventColumnViews& columns) {
        if (input.skippedLines != nullptr && !columns[7].empty()) {
            input.skippedLines->add(columns[7], sharedPath, columns[8]);
        }
    };
    const EventLineSplitter::LineSink readLine = [&](std::string_view piece) {
        ++lineNumber;
        if (const std::size_t expected =
                estimate.lineRead(piece.size(), input.complete.stagedCount());
            expected > 0) {
            input.complete.reserveStaged(expected);
            if (stagedLines != nullptr) {
                stagedLines->reserve(stagedLines->size() + expected);
            }
        }
        buffer.clear();
        const std::wstring& linePrefix = texts.messages[Message::Line];
        // Room for the digits of any line number and ": ".
        buffer.reserve(linePrefix.size() + 24 + piece.size());
        buffer += linePrefix;
        appendPaddedIntText(buffer, static_cast<std::int64_t>(lineNumber), 2);
        buffer += L": ";
        const std::size_t lineStart = buffer.size();
        appendEventLineText(buffer, piece);
        input.log.log(buffer);
        const std::wstring_view line = std::wstring_view(buffer).substr(lineStart);
        if (lineNumber == 1 || line.empty()) {
            return;
        }
        const EventColumnViews columns = splitColumnViews(line);
        if (isDefaultLine(columns[0])) {
            applyDefaultLine(columns, defaults);
            skipped(columns);
            return;
        }
        if (columns[2].empty()) {
            skipped(columns);
            return;
        }
        takeColumnsOverDefaults(columns, defaults, lineTexts);
        const std::optional<Recurrence> recurrence =
            decideIntervalColumn(input, lineTexts[EntryText::Interval], path, lineNumber);
        if (!recurrence || !acceptKey(input, lineTexts[EntryText::Key], path, lineNumber)) {
            skipped(columns);
            return;
        }
        ReminderEntry entry;
        entry.setTexts(lineTexts.views);
        entry.setFile(sharedPath);
        entry.repeat = leadingInt(lineTexts[EntryText::Repeat]);
        entry.dayTime = leadingDouble(lineTexts[EntryText::Time]) * 86400.0;
        entry.preTrigger = leadingDouble(lineTexts[EntryText::Pretrigg]) * 60.0;
        entry.postTrigger = input.defaultPostTrigger;
        entry.incType = recurrence->incType;
        entry.interval = recurrence->interval;
        entry.dayPointer = recurrence->dayPointer;
        if (isFarOutsideCalendar(entry.startDate())) {
            tellDateFarOutsideCalendar(input, entry, path, lineNumber);
        }
        const std::wstring overlap = overlapCheck(entry, input.executionLoopPeriod, texts);
        if (!overlap.empty()) {
            if (input.observer != nullptr) {
                input.observer->lineProblem(path, lineNumber, overlap);
            }
            input.errorBoxes.showCounted(overlap);
        }
        if (input.observer != nullptr) {
            input.observer->entryRead(path, lineNumber, entry);
        }
        if (!keepEntries) {
            input.observer->entryTaken(std::move(entry));
            return;
        }
        input.complete.stage(std::move(entry));
        if (stagedLines != nullptr) {
            stagedLines->push_back(static_cast<std::uint32_t>(
                std::min<std::size_t>(lineNumber, std::numeric_limits<std::uint32_t>::max())));
        }
    };
    EventLineSplitter splitter;
    const FileRead read = input.files.readFileInParts(path, [&](std::string_view part) {
        announce();
        splitter.feed(part, readLine);
    });
    if (read.ok()) {
        announce();
        splitter.finish(readLine);
    } else {
        // Also a read that failed part-way (a network share gone): the lines before it stay.
        input.log.log(texts.messages[Message::EventFileMissing] + path +
                      texts.messages[Message::EventFileMissingEnd]);
    }
    input.log.log(input.dashLine);
}

}  // namespace tindlow
