/*
 * Turns the window's button presses and drop-down choices into the program's actions. pressButton
 * hands a control id to a small handler and ignores unknown ids. Each handler logs its press in
 * the applied language before acting through the shared AppParts. Both menus log the chosen line
 * first, then either open a document found by the line's text or run a window command by its
 * index.
 */
#include "app/dialog_controls.h"

#include "app/reloading.h"
#include "app/report_runs.h"
#include "app/window_commands.h"
#include "app/window_texts.h"
#include "ui/control_ids.h"
#include "ui/document_menu.h"

namespace tindlow {

namespace {

// The help file is picked by the named language. A failed open becomes a log line, not a box.
void openHelp(AppParts& parts) {
    parts.log.log(parts.language.text(Message::OpenHelpPressed));
    const std::wstring& path =
        parts.language.isEnglish() ? parts.paths.englishHelpFile : parts.paths.germanHelpFile;
    if (!parts.platform.shell.open(path).opened) {
        parts.log.log(parts.language.text(Message::HelpOpenFailed));
    }
}

void openDirectory(AppParts& parts) {
    parts.log.log(parts.language.text(Message::OpenDirectoryPressed));
    // Whether the explorer came up is not reported.
    static_cast<void>(parts.platform.shell.open(parts.paths.programDirectory));
}

void hideWindow(AppParts& parts) {
    parts.log.log(parts.language.text(Message::HideWindowPressed));
    // The reminders are saved even when hideRequest then refuses to hide the window.
    saveTodaysReminders(parts);
    hideRequest(parts);
}

void reloadData(AppParts& parts) {
    parts.log.log(parts.language.text(Message::ReloadDataPressed));
    parts.log.log(parts.dashLine);
    // Passing true saves today's reminders before the files are read again. The whole reload is
    // deferred while a loading runs.
    reloadEvents(parts, true);
}

void switchLanguage(AppParts& parts) {
    parts.log.log(parts.language.text(Message::SwitchLanguagePressed));
    // This only switches the name between the two languages. The new texts show once applyLanguage
    // has run, so the pressed line above is still in the old language.
    parts.language.setName(parts.language.isEnglish() ? L"German" : L"English");
    applyLanguage(parts);
}

void clearListbox(AppParts& parts) {
    parts.log.clear();
    parts.log.log(parts.language.text(Message::ClearListboxPressed));
}

void stopEntries(AppParts& parts) {
    // Each line is logged while the list is enabled: before disabling when the box is checked,
    // after enabling when it is not.
    if (parts.platform.view.isChecked(ids::kStopEntries)) {
        parts.log.log(parts.language.text(Message::StopEntriesChecked));
        parts.log.setEnabled(false);
    } else {
        parts.log.setEnabled(true);
        parts.log.log(parts.language.text(Message::StopEntriesUnchecked));
    }
}

// The place of the selection in a drop-down menu, with its text (empty when none), logged as
// the chosen command first, so the line precedes everything the choice writes.
struct MenuChoice {
    int index = -1;
    std::wstring text;
};

MenuChoice logMenuChoice(AppParts& parts, int comboId) {
    const View& view = parts.platform.view;
    MenuChoice choice;
    choice.index = view.comboSelection(comboId);
    // A negative index means no selection. The item text is then never read, and the log line
    // carries an empty text.
    if (choice.index >= 0) {
        choice.text = view.comboItemText(comboId, choice.index);
    }
    parts.log.log(parts.language.text(Message::ComboCommand) + choice.text +
                  parts.language.text(Message::ComboCommandEnd));
    return choice;
}

}  // namespace

void pressButton(AppParts& parts, int controlId) {
    switch (controlId) {
        case ids::kFutureEvents:
            runEventPreview(parts, false, L"");
            break;
        case ids::kMissedEvents:
            runEventPreview(parts, true, L"");
            break;
        case ids::kOpenHelp:
            openHelp(parts);
            break;
        case ids::kOpenDirectory:
            openDirectory(parts);
            break;
        case ids::kHideWindow:
            hideWindow(parts);
            break;
        case ids::kReloadData:
            reloadData(parts);
            break;
        case ids::kSwitchLanguage:
            switchLanguage(parts);
            break;
        case ids::kClearListbox:
            clearListbox(parts);
            break;
        case ids::kStopEntries:
            stopEntries(parts);
            break;
        default:
            break;
    }
}

void chooseDocument(AppParts& parts) {
    // The document is resolved from the line's text, not its index. An empty text still goes
    // through documentChoice, which may answer a message, a path, both or neither.
    const MenuChoice selected = logMenuChoice(parts, ids::kDocumentMenu);
    const InitializationSettings& ini = parts.events.ini();
    const DocumentChoice choice = documentChoice(selected.text, parts.language.texts(), parts.paths,
                                                 ini.networkPath, ini.networkPathState);
    if (choice.message) {
        parts.log.log(parts.language.text(*choice.message));
    }
    if (!choice.path.empty()) {
        parts.feedback.openReportingFailure(choice.path);
    }
}

void chooseCommand(AppParts& parts) {
    const MenuChoice selected = logMenuChoice(parts, ids::kCommandMenu);
    // Checked before the cast, because a negative index would wrap to a huge size_t.
    if (selected.index >= 0) {
        runWindowCommand(parts, static_cast<std::size_t>(selected.index), selected.text);
    }
}

void hideRequest(AppParts& parts) {
    const std::optional<std::int32_t> instance = parts.window.instanceNumber();
    // Without an instance number the request is dropped silently. Only instance 1 hides; every
    // other instance logs a refusal. The one-second sleep blocks the caller before the hide.
    if (!instance) {
        return;
    }
    if (*instance != 1) {
        parts.log.log(parts.language.text(Message::HideRejected));
        return;
    }
    parts.platform.sleeper.sleepMilliseconds(1000);
    parts.window.hide();
}

}  // namespace tindlow
