// The "Further Commands" drop-down: its rows and the nineteen commands behind them.
#include "app/window_commands.h"

#include <optional>

#include "app/program_settings.h"
#include "app/reloading.h"
#include "app/reminder_saving.h"
#include "app/report_runs.h"
#include "commands/command_outputs.h"
#include "commands/date_simulation.h"
#include "commands/event_search.h"
#include "commands/key_lookup.h"
#include "commands/log_lines.h"
#include "model/calendar.h"
#include "model/error_boxes.h"
#include "reports/export_files.h"
#include "schedule/reminder_text.h"
#include "ui/instances.h"

namespace tindlow {

namespace {

// The selected log list line, or "No listbox entry was selected." when there is none.
std::wstring selectedLogLine(const AppParts& parts) {
    const int selection = parts.platform.view.selectedLogLine();
    return selection < 0 ? std::wstring(kNoListboxEntrySelected) : parts.log.lineText(selection);
}

void listRunningInstances(AppParts& parts, const std::wstring&) {
    std::vector<std::uint32_t> ids;
    countRunningInstances(parts.platform.processes, ids);
    parts.log.log(parts.language.text(Message::RunningInstances));
    for (const std::wstring& line : runningInstanceLines(ids, parts.language.texts())) {
        parts.log.log(line);
    }
    parts.log.log(parts.dashLine);
}

void popUpHiddenInstances(AppParts& parts, const std::wstring&) {
    parts.popup.give(parts.run.tick);
}

void reloadSettingsFile(AppParts& parts, const std::wstring&) {
    readProgramSettings(parts);
}

void reloadInitializationFile(AppParts& parts, const std::wstring&) {
    // A file removed or locked meanwhile is reported; ending the program over it would lose the
    // day's unsaved state and the settings.
    parts.events.readInitializationFile();
}

void reloadAllDataFiles(AppParts& parts, const std::wstring&) {
    parts.log.log(parts.dashLine);
    reloadEvents(parts, true);
}

void copyLogListToClipboard(AppParts& parts, const std::wstring&) {
    if (const std::optional<Message> failure =
            clipboardFailure(parts.platform.clipboard.setText(parts.log.content()))) {
        parts.platform.boxes.show(parts.language.text(*failure), kBoxCaption, BoxIcon::Exclamation);
    }
}

void showLogListInEditor(AppParts& parts, const std::wstring&) {
    parts.exports.writeAndOpen(kListboxContentSuffix, parts.log.content());
}

void showLastReminders(AppParts& parts, bool inEditor) {
    const LastRemindersOutput output = lastRemindersOutput(parts.reminders.lastReminders());
    if (output.lines.empty()) {
        parts.feedback.showCountedErrorBox(parts.language.text(Message::LastRemindersEmpty));
        return;
    }
    parts.log.logAll(output.lines);
    parts.log.log(parts.dashLine);
    if (inEditor) {
        parts.exports.writeAndOpen(parts.language.text(Message::LastRemindersSuffix), output.text);
    } else {
        // Requested output, not an error: outside the error box budget.
        parts.platform.boxes.show(output.text, kBoxCaption, BoxIcon::Information);
    }
}

void filePreview(AppParts& parts, bool lookBack) {
    const std::wstring line = selectedLogLine(parts);
    const std::wstring& readingWord = parts.language.text(Message::Reading);
    if (!isFileLine(line, readingWord)) {
        parts.log.log(parts.language.text(Message::NoFileNameInLine) + L"\n" + line);
        return;
    }
    runEventPreview(parts, lookBack, filePathOfLine(line, readingWord));
}

// The reminder key of the selected line; a line without one gets the counted box.
std::optional<std::wstring> selectedKey(AppParts& parts, const std::wstring& line) {
    std::optional<std::wstring> key = extractKey(line);
    if (!key) {
        parts.feedback.showCountedErrorBox(parts.language.text(Message::WrongKeyLine) + L"\n" +
                                           line);
    }
    return key;
}

void openFileOfSelectedKey(AppParts& parts, const std::wstring&) {
    const std::wstring line = selectedLogLine(parts);
    const std::optional<std::wstring> key = selectedKey(parts, line);
    if (!key) {
        return;
    }
    // The lines as the last loading read them: the file, row and key of every entry, and the
    // keys of the lines that became none.
    const std::optional<KeyLocation> location =
        locateKey(parts.events.complete(), parts.events.skippedLines(), *key);

    const Language& language = parts.language;
    if (!location) {
        parts.feedback.showCountedErrorBox(language.text(Message::KeyFileNotIdentified) + L"\n" +
                                           line);
        return;
    }
    parts.log.log(language.text(Message::IdentifiedFilePath) + location->workbookPath);
    parts.log.log(language.text(Message::RowNumber) + location->rowNumber);
    parts.log.log(language.text(Message::ReminderKey) + location->key);
    parts.log.log(parts.dashLine);
    parts.feedback.openReportingFailure(location->workbookPath);
}

void nextOrLastEvent(AppParts& parts, bool last) {
    const std::optional<std::wstring> key = selectedKey(parts, selectedLogLine(parts));
    if (!key) {
        return;
    }
    // The search keeps its day cursor to itself and ends before any box opens, so a reminder
    // check in the box's modal loop computes for today.
    const LocalTime now = parts.platform.clock.localTime();
    std::optional<std::wstring> found;
    if (const ReminderEntry* entry = parts.events.complete().find(*key)) {
        const std::optional<FoundEvent> event =
            findEventDay(*entry, ScanDay{nowSeconds(now), secondsOfDay(now)}, last);
        if (event) {
            found = reminderLine(*entry, ReminderTextContext{parts.language.texts(), now, true,
                                                             event->day, event->eventTimeSec});
        }
    }
    if (!found) {
        parts.feedback.showCountedErrorBox(parts.language.text(Message::NextLastEventNotFound));
        return;
    }
    parts.log.log(*found);
    parts.feedback.showCountedErrorBox(*found);
}

void createTestReminder(AppParts& parts, const std::wstring& selectedText) {
    // Replaces a test entry given before, so the new one starts without emitted reminders.
    parts.todays.putTestReminder(testReminderEntry(nowSeconds(parts.platform.clock.localTime()),
                                                   selectedText, parts.language.texts()));
}

void simulateDate(AppParts& parts, const std::wstring&) {
    const std::optional<std::wstring> date = parts.daysInput.typedDate();
    if (!date) {
        parts.feedback.showCountedErrorBox(parts.language.text(Message::DateInputError));
        return;
    }
    // Until start-up has loaded the event files, there is nothing to find.
    Dictionary notLoaded;
    const DateSimulationResult result =
        dateSimulation(parts.run.started ? parts.events.complete() : notLoaded, *date,
                       parts.platform.clock.localTime(), parts.language.texts());
    parts.log.logAll(result.logLines);
    parts.exports.writeAndOpen(parts.language.text(Message::DateSimulationSuffix) + L".txt",
                               result.text);
}

void showTickCount(AppParts& parts, const std::wstring&) {
    // The value of the latest execution tick, not a fresh reading.
    parts.log.log(parts.language.text(Message::TickCount) +
                  std::to_wstring(parts.run.lastTickCount));
}

using C = MenuCommand;
constexpr std::array<WindowCommandRow, kCommandMenuCount> kRows = {{
    {C::ListRunningInstances, listRunningInstances},
    {C::PopUpHiddenInstances, popUpHiddenInstances},
    {C::ReloadSettingsFile, reloadSettingsFile},
    {C::ReloadInitializationFile, reloadInitializationFile},
    {C::ReloadAllDataFiles, reloadAllDataFiles},
    {C::CopyLogListToClipboard, copyLogListToClipboard},
    {C::ShowLogListInEditor, showLogListInEditor},
    {C::ShowLastReminders, [](AppParts& p, const std::wstring&) { showLastReminders(p, false); }},
    {C::ShowLastRemindersInEditor,
     [](AppParts& p, const std::wstring&) { showLastReminders(p, true); }},
    {C::CompleteDictionaryReport,
     [](AppParts& p, const std::wstring&) { completeDictionaryReport(p); }},
    {C::TodaysDictionaryReport,
     [](AppParts& p, const std::wstring&) { todaysDictionaryReport(p); }},
    {C::PreviewOfSelectedFile, [](AppParts& p, const std::wstring&) { filePreview(p, false); }},
    {C::LookBackOfSelectedFile, [](AppParts& p, const std::wstring&) { filePreview(p, true); }},
    {C::OpenFileOfSelectedKey, openFileOfSelectedKey},
    {C::NextEventOfSelectedKey,
     [](AppParts& p, const std::wstring&) { nextOrLastEvent(p, false); }},
    {C::LastEventOfSelectedKey, [](AppParts& p, const std::wstring&) { nextOrLastEvent(p, true); }},
    {C::CreateTestReminder, createTestReminder},
    {C::SimulateDate, simulateDate},
    {C::ShowTickCount, showTickCount},
}};

// Every command has its row, in the order of the numbers its texts begin with: a row left out
// or out of place would run another command than the menu shows.
constexpr bool rowsInNumberOrder() {
    for (std::size_t place = 0; place < kRows.size(); ++place) {
        if (kRows[place].run == nullptr ||
            static_cast<std::size_t>(kRows[place].command) != place + 1) {
            return false;
        }
    }
    return true;
}
static_assert(rowsInNumberOrder());

}  // namespace

const std::array<WindowCommandRow, kCommandMenuCount>& windowCommandRows() {
    return kRows;
}

std::vector<std::wstring> commandMenuLines(const TextTables& texts) {
    std::vector<std::wstring> lines;
    for (const WindowCommandRow& row : windowCommandRows()) {
        // Each command's text begins with its number, which is its place in the texts.
        lines.push_back(texts.commandMenu[static_cast<std::size_t>(row.command) - 1]);
    }
    return lines;
}

void runWindowCommand(AppParts& parts, std::size_t menuIndex, const std::wstring& selectedText) {
    if (menuIndex < windowCommandRows().size()) {
        windowCommandRows()[menuIndex].run(parts, selectedText);
    }
}

}  // namespace tindlow
