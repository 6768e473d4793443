/*
 * Turns the bilingual tables below into one set of English or German texts on demand. Each table
 * row holds both texts as pointers to string literals, and compile-time checks reject an empty
 * text, an untranslated copy, or a message table that skips, repeats or reorders a Message.
 * englishTables and germanTables each build their set once, on first use, and hand out a reference
 * to it from then on. tablesFor chooses between the two by the language setting, and emptyTables
 * gives a fresh default TextTables by value.
 */
#include "model/text_tables.h"

#include <iterator>
#include <string_view>

namespace tindlow {
namespace {

// One row of a table: both texts point at string literals, so the row owns nothing and the
// pointers stay valid for the whole run.
struct Bilingual {
    const wchar_t* english;
    const wchar_t* german;
    // Defaults to false, so a row written as two texts counts as a translation; filled then
    // requires the two texts to differ.
    bool sameInBoth = false;  // a text the program shows alike in both languages
};

// Passes the same pointer twice with the flag set, so such a row always satisfies filled's
// equality test as long as the text is not empty.
constexpr Bilingual sameInBoth(const wchar_t* text) {
    return {text, text, true};
}

// Pairs a text with its Message; completeAndInOrder checks that each entry's position in kMessages
// equals its Message's numeric value.
struct MessageText {
    Message message;
    Bilingual text;
};

// The entries of the message table that the program shows. Fragments keep their leading and
// trailing blanks and line ends: the callers join them with paths, numbers and other entries.
// The three help and initialization file paths are relative to the program directory.
constexpr MessageText kMessages[] = {
    {Message::InstanceWord, {L" Instance ", L" Instanz "}},
    {Message::DaysFieldEmpty,
     {L"Attetion, the days input field is empty. Please input a valid number from one to 9999. "
      L"Meanwhile the default value 11 will be applied.",
      L"Achtung, das Tage-Eingabefeld ist leer. Bitte geben Sie eine g\u00fcltige Zahl von eins "
      L"bis "
      L"9999 ein. Bis dahin wird der Standardwert 11 verwendet."}},
    {Message::DaysFieldWrongCharacter,
     {L"Wrong character detected in days input field: ",
      L"Falsches Zeichen im Tage-Eingabefeld erkannt: "}},
    {Message::EnglishHelpMissing,
     {L"The English help file .\\_Help\\Help.pdf was not found and cannot be opened by the "
      L"Tindlow.",
      L"Die englische Hilfedatei .\\_Help\\Help.pdf wurde nicht gefunden und kann vom Tindlow "
      L"nicht ge\u00f6ffnet werden."}},
    {Message::GermanHelpMissing,
     {L"The German help file .\\_Help\\Hilfe.pdf was not found and cannot be opened by the "
      L"Tindlow.",
      L"Die deutsche Hilfedatei .\\_Help\\Hilfe.pdf wurde nicht gefunden und kann vom Tindlow "
      L"nicht ge\u00f6ffnet werden."}},
    {Message::IniFileMissing,
     {L"The initialization file .\\_IniFile\\IniFile.csv was not found. The application "
      L"defaults will be applied instead.",
      L"Die Initialisierungsdatei .\\_IniFile\\IniFile.csv wurde nicht gefunden. Stattdessen "
      L"werden die Standardwerte der Anwendung verwendet."}},
    {Message::NoNetworkPath,
     {L"No network connection was entered in the initialization file.",
      L"In der Initialisierungsdatei wurde keine Netzwerkverbindung eingetragen."}},
    {Message::NetworkPathNotFound,
     {L"The entered network connection in the initialization file was not yet found.",
      L"Die in der Initialisierungsdatei eingetragene Netzwerkverbindung wurde noch nicht "
      L"gefunden."}},
    {Message::RunningInstances,
     {L"The following Tindlow instances are currently running: ",
      L"Die folgenden Tindlow Instanzen laufen aktuell: "}},
    {Message::Reading, {L"Reading ", L"Lese "}},
    {Message::FutureEventsPressed,
     {L"The 'Future Events' button was pressed.",
      L"Der Button 'K\u00fcnftige Ereignisse' wurde gedr\u00fcckt."}},
    {Message::MissedEventsPressed,
     {L"The 'Missed Events' button was pressed.",
      L"Der Button 'Verpasste Ereignisse' wurde gedr\u00fcckt."}},
    {Message::ReloadDataPressed,
     {L"The 'Reload Dates' button was pressed.",
      L"Der Button 'Daten Nachladen' wurde gedr\u00fcckt."}},
    {Message::OpenHelpPressed,
     {L"The 'Open Help' button was pressed.",
      L"Der Button '\u00d6ffne die Hilfe' wurde gedr\u00fcckt."}},
    {Message::OpenDirectoryPressed,
     {L"The 'Open Directory' button was pressed.",
      L"Der Button '\u00d6ffne Verzeichnis' wurde gedr\u00fcckt."}},
    {Message::HideWindowPressed,
     {L"The 'Hide Window' button was pressed.",
      L"Der Button 'Fenster Unsichtbar' wurde gedr\u00fcckt."}},
    {Message::SwitchLanguagePressed,
     {L"The 'Switch Language' button was pressed.",
      L"Der Button 'Sprache Wechseln' wurde gedr\u00fcckt."}},
    {Message::ClearListboxPressed,
     {L"The 'Clear Listbox' button was pressed.",
      L"Der Button 'L\u00f6sche Listbox' wurde gedr\u00fcckt."}},
    {Message::StopEntriesChecked,
     {L"The 'Stop Listbox checkmark was checked.",
      L"Das H\u00e4kchen 'Stoppe Eintr\u00e4ge' wurde gesetzt."}},
    {Message::StopEntriesUnchecked,
     {L"The 'Stop Listbox checkmark was unchecked.",
      L"Das H\u00e4kchen 'Stoppe Eintr\u00e4ge' wurde entfernt."}},
    {Message::StopEntriesCaption, {L"Stop LB Entries", L"Stoppe Eintr\u00e4ge"}},
    // German opens Hilfe.pdf, so its text names that file.
    {Message::StopEntriesTooltip,
     {L"Stops/re-enables entries to the list-box below. No entries are made as long as the "
      L"checkmark is set.",
      L"Stoppt/startet Eintr\u00e4ge in die Listbox unterhalb dieser Checkbox. Solange das "
      L"H\u00e4kchen gesetzt ist, werden keine Eintr\u00e4ge in die Listbox gemacht."}},
    {Message::HelpOpenFailed,
     {L"The attempt to open the Help.pdf file was not successful. Please navigate with your file "
      L"browser to the .\\_Help\\Help.pdf file and open it with your default PDF application.",
      L"Der Versuch, die Hilfe.pdf Datei zu \u00f6ffnen, war nicht erfolgreich. Bitte navigieren "
      L"Sie "
      L"mit Ihrem Dateibrowser zur Datei .\\_Help\\Hilfe.pdf und \u00f6ffnen Sie sie mit Ihrer "
      L"Standard-PDF-Anwendung."}},
    {Message::HideRejected,
     {L"Hiding request is rejected. Only the first instance is allowed to be hidden.",
      L"Der Befehl zum Verstecken des Fensters wurde abgelehnt. Nur die erste Instanz darf "
      L"versteckt werden."}},
    {Message::Line, {L"Line ", L"Zeile "}},
    {Message::TryingToRead, {L"Trying to read from ", L"Versuche von "}},
    {Message::NoFilesFound,
     {L". No files were found there.", L" zu lesen. Es wurden keine Dateien gefunden."}},
    {Message::NetworkDriveNotFound,
     {L". The network drive was not yet found.",
      L" zu lesen. Das Netzwerklaufwerk wurde noch nicht gefunden."}},
    {Message::EventFileMissing,
     {L"The requested date file ", L"Die angeforderte Erinnerungsdatei "}},
    {Message::EventFileMissingEnd,
     {L" was not found an cannot be read.",
      L" wurde nicht gefunden und kann daher nicht gelesen werden."}},
    {Message::OutdatedExportsDeleted,
     {L"The following outdated files in the _Exports folder were deleted: ",
      L"Die folgenden, veralteten Dateien im _Eports Ordner wurden gel\u00f6scht: "}},
    {Message::ComboCommand, {L"The Combo-box command '", L"Der Combo-Box Befehl '"}},
    {Message::ComboCommandEnd, {L"' was selected.", L"' wurde ausgew\u00e4hlt."}},
    {Message::WindowsError,
     {L"An error has occurred. The Windows error code was: ",
      L"Ein Fehler ist aufgetreten. Der Windows Fehlercode war: "}},
    {Message::ProcessId, {L"Tindlow Process ID = ", L"Tindlow Prozess ID = "}},
    {Message::SettingsFileNotOpened,
     {L"Attention, the settings-file could not be opened. A new one will be created when closing "
      L"the application. The Windows error code was: ",
      L"Achtung, die Settings-Datei konnte nicht ge\u00f6ffnet werden. Beim Schlie\u00dfen der "
      L"Anwendung "
      L"wird eine neue Datei erzeugt. Der Windows Fehlercode war: "}},
    {Message::KeyFileNotIdentified,
     {L"Sorry, but a corresponding event file could not be identified. Your listbox selection "
      L"was: ",
      L"Die zugeh\u00f6rige Ereignisdatei konnte leider nicht identfiziert werden. Ihre Listbox "
      L"Markierung war: "}},
    {Message::IdentifiedFilePath,
     {L"The identified file path and name is: ", L"Der ermittelte Dateipfad und Name lautet: "}},
    {Message::RowNumber, {L"The row number is: ", L"Die Zeilennummer lautet: "}},
    {Message::ReminderKey, {L"The reminder key is: ", L"Der Reminder Schl\u00fcssel lautet: "}},
    {Message::WrongKeyLine,
     {L"Sorry, but you have selected a wrong line. It does not contain a valid reminder key (a "
      L"long random string).",
      L"Achtung, Sie haben eine falsche Zeile ausgew\u00e4hlt. Sie enth\u00e4lt keinen Reminder "
      L"Schl\u00fcssel "
      L"(eine lange Zufalls-Zeichenkette)."}},
    {Message::LastRemindersEmpty,
     {L"Sorry, but the last reminders list was empty.",
      L"Die Liste mit den zuletzt ausgesendeten Erinnerungen ist leider leer."}},
    {Message::NoFileNameInLine,
     {L"Sorry, but the selected listbox line does not contain a file name. The selected line "
      L"was: ",
      L"Der ausgew\u00e4hlte Listbox Eintrag enth\u00e4lt leider keinen Dateinamen. Die "
      L"ausgew\u00e4hlte Zeile "
      L"war: "}},
    {Message::IntervalInvalidCharacters,
     {L"Incorrect entry in interval column. Erroneous input cannot be processed. Please correct "
      L"it. Your entry was: \n",
      L"Inkorrekter Eintrag in der Intervallspalte. Fehlerhafte Eingaben k\u00f6nnen nicht "
      L"verarbeitet "
      L"werden. Bitte korrigieren Sie Ihren Eintrag. Er war: \n"}},
    {Message::IntervalFailedChecks,
     {L"Incorrect entry in interval column. Erroneous input cannot be processed. Please correct "
      L"it. The recognized error was: \n",
      L"Inkorrekter Eintrag in der Intervallspalte. Fehlerhafte Eingaben k\u00f6nnen nicht "
      L"verarbeitet "
      L"werden. Bitte korrigieren Sie Ihren Eintrag. Der erkannte Fehler war: \n"}},
    {Message::FileLabel, {L"File: ", L"Datei: "}},
    {Message::LineLabel, {L"Line: ", L"Zeile: "}},
    {Message::MonthNotDivisibleBy30,
     {L"Month value not divisible by 30. ", L"Der Monatswert ist nicht durch 30 teilbar. "}},
    {Message::WeekAbove5, {L"Week value > 5. ", L"Wochenwert > 5. "}},
    {Message::MonthDayAbove31, {L"Month day value > 31. ", L"Monatstag > 31. "}},
    {Message::StartXCorrected,
     {L"The saved x start position of the Tindlow window was not plausible and was corrected.",
      L"Die gespeicherte x-Startposition des Tindlow Fensters war nicht plausibel und wurde "
      L"korrigiert."}},
    {Message::StartYCorrected,
     {L"The saved y start position of the Tindlow window was not plausible and was corrected.",
      L"Die gespeicherte y-Startposition des Tindlow Fensters war nicht plausibel und wurde "
      L"korrigiert."}},
    {Message::FilePathLabel, {L"File name and path: ", L"Dateiname und Pfad: "}},
    {Message::LineNumberLabel, {L"Line number in file: ", L"Zeilennummer in der Datei : "}},
    {Message::InvalidCharacters, {L"Invalid characters = ", L"Ung\u00fcltige Zeichen = "}},
    {Message::WeekZero, {L"Week value = 0. ", L"Wochenwert = 0. "}},
    {Message::PostPeriodShortened,
     {L"Attention, periodical events, initiated by one single reminder line in a file, must not "
      L"overlap. Thus, the post-event-remind-period was shortened. ",
      L"Achtung, periodische Ereignisse, verursacht durch eine einzige Erinnerungszeile in einer "
      L"Datei, d\u00fcrfen sich nicht \u00fcberlappen. Daher wurde die Nach-Erinnerungsperiode "
      L"verkleinert. "}},
    {Message::BothPeriodsShortened,
     {L"Attention, periodical events, initiated by one single reminder line in a file, must not "
      L"overlap. Thus, the pre-event-remind-period as well as the post-event-remind-period was "
      L"shortened. ",
      L"Achtung, periodische Ereignisse, verursacht durch eine einzige Erinnerungszeile in einer "
      L"Datei, d\u00fcrfen sich nicht \u00fcberlappen. Daher wurde sowohl die Vor- als auch die "
      L"Nach-Erinnerungsperiode verkleinert. "}},
    {Message::PostTriggerFromNowOn,
     {L"The applied post-trigger value is from now on: ",
      L"Die angewendete Nach-Erinnerungsperiode ist von jetzt an: "}},
    {Message::PreTriggerFromNowOn,
     {L"The applied pre-trigger value is from now on: ",
      L"Die angewendete Vor-Erinnerungsperiode ist von jetzt an: "}},
    {Message::SecondsUnit, {L" seconds", L" Sekunden"}},
    {Message::MinutesUnit, {L" minutes", L" Minuten"}},
    {Message::HoursUnit, {L" hours", L" Stunden"}},
    {Message::DaysUnit, {L" days", L" Tage"}},
    {Message::Event, {L"Event", L"Ereignis"}},
    {Message::PreviewSuffix, {L" Preview", L" Vorschau"}},
    {Message::LookBackSuffix, {L" Loop-back", L" R\u00fcckschau"}},
    {Message::InputDate, {L"Input Date: ", L"Eingabedatum: "}},
    {Message::TriggerDate, {L"Trigger Date: ", L"Trigger Datum: "}},
    {Message::ExcelDoubleNote,
     {L" [converted by Excel into the double format during the export to *.csv]",
      L" [von Excel in double Format konvertiert beim Export nach *.csv]"}},
    {Message::LastRemindersSuffix, {L" Reminders.txt", L" Erinnerungen.txt"}},
    {Message::CompleteDictionarySuffix,
     {L" CompleteDictionaryContent.txt", L" KompletterDictionaryInhalt.txt"}},
    {Message::TestReminder,
     {L"The user has triggered a test-reminder.",
      L"Der Benutzer hat einen Test-Erinnerung ausgel\u00f6st."}},
    {Message::NextLastEventNotFound,
     {L"The reminder-key was found, but unfortunately the next/last event could not be "
      L"determined.",
      L"Der Reminder-Schl\u00fcssel wurde gefunden, aber das n\u00e4chste/letzte Ereignis konnte "
      L"leider "
      L"nicht ermittelt werden."}},
    {Message::DateInputError,
     {L"Error in the input date. The command cannot be executed.",
      L"Fehler im eingegebenen Datum. Der Befehl kann nicht ausgef\u00fchrt werden."}},
    {Message::DateSimulation, {L"Date Simulation: ", L"Simulation eines Datums: "}},
    {Message::NoEventsOnSimulatedDay,
     {L"No events were found for the simulated day.",
      L"F\u00fcr den simulierten Tag wurden keine Ereignisse gefunden."}},
    {Message::DateSimulationSuffix, {L" DateSimulation", L" DatumSimulation"}},
    {Message::TodaysDictionarySuffix,
     {L" TodaysDictionaryContent.txt", L" HeutigerDictionaryInhalt.txt"}},
    // The German text has no leading blank.
    {Message::NoReminderToday,
     {L" No reminder will be output today.", L"Heute wird keine Erinnerung ausgegeben."}},
    {Message::IncTypeLegend,
     {L" [0=notused 1=single 2=days 3=months 4=years 5=month2weekdayPointer "
      L"6=month2monthdayPointer]",
      L" [0=nicht_benutzt 1=Einzelereignis 2=Tage 3=Monate 4=Jahre 5=MonatAufWochentagZeiger "
      L"6=MonatAufMonatstagZeiger]"}},
    {Message::TickCount,
     {L"Tick-count value since computer start (milli seconds): ",
      L"Tick-Count Wert seit dem Computer Start (Millisekunden): "}},
    {Message::FileNotWritten, {L"The file ", L"Die Datei "}},
    {Message::FileNotWrittenReason,
     {L" could not be written, so it keeps its previous content. Reason: ",
      L" konnte nicht geschrieben werden und beh\u00e4lt daher ihren bisherigen Inhalt. "
      L"Grund: "}},
    {Message::KeyHoldsSeparator,
     {L"The reminder key of this line contains \"<@@@>\", which separates the fields of the "
      L"emitted reminders file; its reminders could not be remembered and would be given again "
      L"after every reload. The line is skipped. Please change the key. The key was: ",
      L"Der Reminder-Schl\u00fcssel dieser Zeile enth\u00e4lt \"<@@@>\", das die Felder der "
      L"Datei der ausgesendeten Erinnerungen trennt; ihre Erinnerungen k\u00f6nnten nicht "
      L"vermerkt werden und k\u00e4men nach jedem Neuladen wieder. Die Zeile wird "
      L"\u00fcbersprungen. Bitte \u00e4ndern Sie den Schl\u00fcssel. Der Schl\u00fcssel war: "}},
    {Message::ExportNotWritten,
     {L" could not be written. Reason: ", L" konnte nicht geschrieben werden. Grund: "}},
    {Message::KeyOfTestReminder,
     {L"The reminder key of this line is the key of the test reminder, whose reminders are never "
      L"remembered; they would be given again after every reload. The line is skipped. Please "
      L"change the key. The key was: ",
      L"Der Reminder-Schl\u00fcssel dieser Zeile ist der Schl\u00fcssel der Test-Erinnerung, "
      L"deren Erinnerungen nie vermerkt werden; sie k\u00e4men nach jedem Neuladen wieder. Die "
      L"Zeile wird \u00fcbersprungen. Bitte \u00e4ndern Sie den Schl\u00fcssel. Der "
      L"Schl\u00fcssel war: "}},
    {Message::SettingsFileCreated,
     {L"The settings-file was missing and newly created.",
      L"Die Settings-Datei fehlte und wurde neu erzeugt."}},
    {Message::SettingsReading, sameInBoth(L"Read/Lese ")},
    {Message::SettingsLine, sameInBoth(L"Line/Zeile ")},
    {Message::LanguageHeading, {L"English: \n", L"Deutsch: \n"}},
    {Message::NoWindowHandle,
     sameInBoth(L"No handle to The Tindlow window was received [in the OnPaint() function]. The "
                L"application cannot work correctly.")},
    {Message::FileErrorCaption, sameInBoth(L"GetLastError")},
    {Message::NetworkPathMissing, sameInBoth(L"The network path ")},
    {Message::NetworkPathMissingAt, sameInBoth(L" was not found on ")},
    {Message::ClipboardNotOpened, sameInBoth(L"Cannot open the clipboard")},
    {Message::ClipboardNotEmptied, sameInBoth(L"Cannot empty the clipboard")},
    {Message::ClipboardNotFilled, sameInBoth(L"Unable to insert clipboard data")},
    {Message::CompleteDictionaryHeading,
     sameInBoth(L"Current Content of the Reminder Dictionary:\n")},
    {Message::TodaysDictionaryHeading,
     sameInBoth(L"Today's Content of the Reminder Dictionary:\n")},
    {Message::DuplicateKey, {L"The reminder key ", L"Der Reminder-Schl\u00fcssel "}},
    {Message::DuplicateKeyLines,
     {L" is used by more than one line: ", L" wird von mehr als einer Zeile verwendet: "}},
    {Message::DuplicateKeyDropped, {L" is dropped, ", L" wird verworfen, "}},
    {Message::DuplicateKeyUsed, {L" is used.", L" wird verwendet."}},
    {Message::DuplicateKeyAdvice,
     {L"Please give the copied row a new key.",
      L"Bitte geben Sie der kopierten Zeile einen neuen Schl\u00fcssel."}},
    {Message::KeyPlaceLine, {L"line ", L"Zeile "}},
    {Message::KeyPlaceFile, {L" of ", L" in "}},
    {Message::KeyPlaceRow, {L" (workbook row ", L" (Arbeitsmappen-Zeile "}},
    {Message::DuplicateKeysHeading,
     {L"These reminder keys are used by more than one line; of each, only the line read last is "
      L"used, the others are dropped:\n",
      L"Diese Reminder-Schl\u00fcssel werden von mehr als einer Zeile verwendet; von jedem gilt "
      L"nur die zuletzt gelesene Zeile, die anderen werden verworfen:\n"}},
    {Message::DuplicateKeysMore, {L"... and ", L"... und "}},
    {Message::DuplicateKeysMoreEnd,
     {L" more; the listbox names them all.\n", L" weitere; die Listbox nennt sie alle.\n"}},
    {Message::DateOutsideCalendar, {L"The date \"", L"Das Datum \""}},
    {Message::DateComputedAs,
     {L"\" of this line is a date no calendar has. The line is loaded all the same and computed "
      L"with the date ",
      L"\" dieser Zeile gibt es in keinem Kalender. Die Zeile wird trotzdem geladen und mit dem "
      L"Datum "}},
    {Message::DateOutsideCalendarEnd,
     {L" in its place. Please correct the date.",
      L" an seiner Stelle berechnet. Bitte korrigieren Sie das Datum."}},
};

// Sized by kDocumentMenuCount rather than by its initializer: a list with too many rows does not
// compile, and a list with too few leaves the remaining rows with null pointers, which allFilled
// rejects at compile time.
constexpr Bilingual kDocumentMenu[kDocumentMenuCount] = {
    {L"Open the Settings File", L"\u00d6ffne die Einstellungen-Datei"},
    {L"Open the Initialization File", L"\u00d6ffne die Initialisierungs-Datei"},
    {L"Open the Emitted Reminders File", L"\u00d6ffne die Ausgesendete-Erinnerungen-Datei"},
    {L"Open the _SingleEvents File: ", L"\u00d6ffne die _SingleEvents Datei: "},
    {L"Open the _PeriodicEvents File: ", L"\u00d6ffne die _PeriodicEvents Datei: "},
    {L"Open the _NetworkEvents File: ", L"\u00d6ffne die _NetworkEvents Datei: "},
    {L"Open the Help.pdf File", L"\u00d6ffne die Help.pdf Datei"},
    {L"Open the Hilfe.pdf File", L"\u00d6ffne die Hilfe.pdf Datei"},
    {L"Open the Tindlow Main Directory", L"\u00d6ffne das Tindlow Hauptverzeichnis"},
    {L"Open the _EmittedReminders Sub-directory",
     L"\u00d6ffne das _EmittedReminders Unterverzeichnis"},
    {L"Open the _Exports Sub-directory", L"\u00d6ffne das _Exports Unterverzeichnis"},
    {L"Open the _Help Sub-directory", L"\u00d6ffne das _Help Unterverzeichnis"},
    {L"Open the _IniFile Sub-directory", L"\u00d6ffne das _IniFile Unterverzeichnis"},
    {L"Open the _SingleEvents Sub-directory", L"\u00d6ffne das _SingleEvents Unterverzeichnis"},
    {L"Open the _PeriodicEvents Sub-directory", L"\u00d6ffne das _PeriodicEvents Unterverzeichnis"},
    {L"Open the _Settings Sub-directory", L"\u00d6ffne das _Settings Unterverzeichnis"},
    {L"Open the _UserDocuments Sub-directory", L"\u00d6ffne das _UserDocuments Unterverzeichnis"},
    {L"Open the configured Network Path", L"\u00d6ffne den konfigurierten Netzwerkpfad"},
};

// Each text begins with its command number, the place of its row in the menu.
constexpr Bilingual kCommandMenu[kCommandMenuCount] = {
    {L"1. Determine the Number of Running Tindlow Instances",
     L"1. Bestimme die Anzahl der aktuell laufenden Tindlow Instanzen"},
    {L"2. Pop-up all Hidden Tindlow Instances",
     L"2. Mache alle versteckten Tindlow Instanzen wieder sichtbar"},
    {L"3. Reload the Settings File", L"3. Lade die Einstellungen-Datei erneut"},
    {L"4. Reload the Initialization File", L"4. Lade die Initialisierungs-Datei erneut"},
    {L"5. Reload all Data Files", L"5. Lade alle Ereignis-Dateien erneut"},
    {L"6. Listbox Content, copy it into the Windows Clipboard",
     L"6. Listbox-Inhalt in die Windows Zwischenablage kopieren"},
    {L"7. Listbox Content, show it within Standard Text-Editor",
     L"7. Listbox-Inhalt im Standard-Text-Editor anzeigen"},
    {L"8. Show the last Reminders in a Message Box",
     L"8. Zeige die letzten Erinnerungen in einer Nachrichten-Box"},
    {L"9. Show the last Reminders in Standard Text-Editor",
     L"9. Zeige die letzten Erinnerungen im Standard-Text-Editor"},
    {L"10. Show the complete Reminder Input Dictionary in Standard Text-Editor",
     L"10. Zeige das komplette Erinnerungen-Dictionary im Standard-Text-Editor"},
    {L"11. Show the today's Reminder Input Dictionary in Standard Text-Editor",
     L"11. Zeige das heutige Erinnerungen-Dictionary im Standard-Text-Editor"},
    {L"12. Select a Reminder File in the Listbox and create a File Preview",
     L"12. W\u00e4hle Ereignis-Datei in der Listbox und generiere eine Vorschau"},
    {L"13. Select a Reminder File in the Listbox and create a File Look-back",
     L"13. W\u00e4hle Ereignis-Datei in der Listbox und generiere eine R\u00fcckschau"},
    {L"14. Select a Reminder Key Line in Listbox and open corresponding File",
     L"14. W\u00e4hle Schl\u00fcssel-Zeile in der Listbox und \u00f6ffne zugeh\u00f6rige Datei"},
    {L"15. Select a Reminder Key Line in Listbox and determine next Event",
     L"15. W\u00e4hle Schl\u00fcssel-Zeile in der Listbox und bestimme n\u00e4chstes Ereignis"},
    {L"16. Select a Reminder Key Line in Listbox and determine last Event",
     L"16. W\u00e4hle Schl\u00fcssel-Zeile in der Listbox und bestimme letztes Ereignis"},
    {L"17. Create a Test-Reminder", L"17. Generiere eine Test-Erinnerung"},
    {L"18. Simulate a Date (Input of Date in the Days Edit Box)",
     L"18. Simuliere ein Datum (Eingabe des Datums in der Tage Eingabe Box)"},
    {L"19. Read tick count value since Computer start",
     L"19. Lese den Tick-Count Wert seit dem Computerstart"},
};

// Like the other fixed-size tables, a missing row is value-initialized with null pointers and
// caught by allFilled; pick keeps the row order, so labels[0] is "Days:" or "Tage:".
constexpr Bilingual kLabels[kLabelCount] = {
    {L"Days:", L"Tage:"},
    {L"Documents:", L"Dokumente:"},
    {L"Commands:", L"Befehle:"},
};

// Shares kButtonTextCount with kButtonTooltips, so row i of the captions and row i of the tooltips
// belong together; a row added to one table but not the other leaves a null row that allFilled
// rejects.
constexpr Bilingual kButtonCaptions[kButtonTextCount] = {
    {L"Future Events", L"K\u00fcnftige Ereignisse"},
    {L"Missed Events", L"Verpasste Ereignisse"},
    {L"Reload Data", L"Daten Nachladen"},
    {L"Open Help", L"\u00d6ffne die Hilfe"},
    {L"Open Directory", L"\u00d6ffne Verzeichnis"},
    {L"Hide Window", L"Fenster Unsichtbar"},
    {L"Switch Language", L"Sprache Wechseln"},
    {L"Clear Listbox", L"L\u00f6sche Listbox"},
};

// Row 5 names "Alt d r", although the unhide sequence polled while hidden is Shift, Ctrl, D, R;
// the tooltip text is kept as the users know it.
constexpr Bilingual kButtonTooltips[kButtonTextCount] = {
    {L"Creates an event preview for the configured day input (second button row => Days:) and "
     L"displays it",
     L"Erzeugt eine Ereignisvorschau f\u00fcr die konfigurierte Tageseingabe (zweite Button-Reihe "
     L"=> "
     L"Tage:) und zeigt sie an"},
    {L"Creates a missed events review for the configured day input (second button row => Days:) "
     L"and displays it",
     L"Erzeugt eine Nachschau der verpassten Ereignisse f\u00fcr die konfigurierte Tageseingabe "
     L"(zweite Button-Reihe => Tage:) und zeigt sie an"},
    {L"Reloads all date files (in CSV format)",
     L"L\u00e4dt erneut alle Termindateien (im CSV Format)"},
    {L"Opens the Help.pdf file", L"\u00d6ffnet die Hilfe.pdf Datei"},
    {L"Opens the Tindlow directory in the Windows file explorer",
     L"\u00d6ffnet das Tindlow Verzeichnis im Windows Dateiexplorer"},
    {L"Hides the Tindlow window. Please press Alt d r (one key after the other) in order to let "
     L"it pop up again (or read the help file to get two other possibilities)",
     L"Macht das Tindlow Fenster unsichtbar. Die Tastenkombination Alt d r (eine Taste nach der "
     L"anderen) macht das Fenster wieder sichtbar (in der Hilfedatei stehen zwei weitere "
     L"M\u00f6glichkeiten)"},
    {L"Switches the output language from English to German",
     L"Schaltet die Ausgabesprache von Deutsch nach Englisch um"},
    {L"Clears the content of the list-box below",
     L"L\u00f6scht den Inhalt der Listbox unterhalb dieses Buttons"},
};

// Both texts given; the German one a translation unless the text is marked alike in both.
constexpr bool filled(const Bilingual& text) {
    // The null test catches rows left unset in the fixed-size tables; the first-character test
    // rejects a literal L"" as well.
    if (text.english == nullptr || text.german == nullptr || text.english[0] == L'\0' ||
        text.german[0] == L'\0') {
        // Any entry rejected here makes the static_assert that checks its table fail, so the
        // program does not compile.
        return false;
    }
    // Compares the contents through wstring_view, not the pointers. For {L"Line ", L"Zeile "} the
    // texts differ and the flag is false, so the row passes; a German text copied unchanged from
    // the English one without sameInBoth fails; a sameInBoth row passes because both of its
    // pointers name the same literal.
    return text.sameInBoth == (std::wstring_view(text.english) == std::wstring_view(text.german));
}

// Every message once, in the order of the enumeration, each with both texts.
constexpr bool completeAndInOrder() {
    // Runs at compile time. Together with the size check below, it proves that the entries hold
    // the values 0 up to kMessageCount - 1, each exactly once and in ascending order.
    for (std::size_t i = 0; i < std::size(kMessages); ++i) {
        // A single entry out of place stops the check: an entry whose message converts to 3 but
        // sits at index 2 gives 3 != 2 and returns false.
        if (static_cast<std::size_t>(kMessages[i].message) != i || !filled(kMessages[i].text)) {
            return false;
        }
    }
    // Reached only when every entry matched its index and had both texts.
    return true;
}
// Together with completeAndInOrder, this means adding a Message value without a text, or a text
// without a Message value, fails to compile instead of leaving a slot unset at run time.
static_assert(std::size(kMessages) == kMessageCount, "one text per message");
// This is what lets build store each text by its message alone, with no check at run time for gaps
// or duplicates.
static_assert(completeAndInOrder(), "the texts in the order of Message, each in both languages");

// Takes the array by reference, so N is the declared size, including any rows the initializer left
// empty.
template <std::size_t N>
constexpr bool allFilled(const Bilingual (&texts)[N]) {
    // Checks each row with filled; the first empty, null or untranslated row makes the whole check
    // false.
    for (const Bilingual& text : texts) {
        if (!filled(text)) {
            return false;
        }
    }
    return true;
}
// One assertion for the five fixed-size tables; it does not check how their rows are ordered, only
// that each row carries both texts.
static_assert(allFilled(kDocumentMenu) && allFilled(kCommandMenu) && allFilled(kLabels) &&
              allFilled(kButtonCaptions) && allFilled(kButtonTooltips));

// Returns an array of the same length as the table, with row i copied to slot i; for kCommandMenu,
// slot i therefore holds the text that begins with command number i + 1.
template <std::size_t N>
std::array<std::wstring, N> pick(const Bilingual (&texts)[N], bool english) {
    // Each slot starts as an empty string and is overwritten in the loop below.
    std::array<std::wstring, N> out;
    for (std::size_t i = 0; i < N; ++i) {
        // Assigning the chosen pointer copies the literal into the string, so the result does not
        // refer back to the table. With english false and kLabels, the result is "Tage:",
        // "Dokumente:", "Befehle:".
        out[i] = english ? texts[i].english : texts[i].german;
    }
    return out;
}

// Builds a complete set for one language. Being in the unnamed namespace, it is called only from
// the two function-local statics below, so each language is built at most once per run.
TextTables build(bool english) {
    TextTables tables;
    // Visits the messages in enumeration order, and each one exactly once, as the assertions above
    // guarantee, so no slot is written twice or left out.
    for (const MessageText& entry : kMessages) {
        // Stores each text under its Message rather than by its position in the table, copying the
        // English or German literal.
        tables.messages[entry.message] = english ? entry.text.english : entry.text.german;
    }
    // The five fixed-size tables go through pick with the same language flag, so every part of a
    // set is in one language.
    tables.documentMenu = pick(kDocumentMenu, english);
    tables.commandMenu = pick(kCommandMenu, english);
    tables.labels = pick(kLabels, english);
    tables.buttonCaptions = pick(kButtonCaptions, english);
    tables.buttonTooltips = pick(kButtonTooltips, english);
    return tables;
}

}  // namespace

// A new default-constructed TextTables each time, returned by value, unlike the two shared sets
// below, which are built once and returned by reference.
TextTables emptyTables() {
    return {};
}

// The first call builds the English set; C++ initializes a function-local static only once, even
// when several threads make the first call together, and every later call returns the same object
// without rebuilding it.
const TextTables& englishTables() {
    // The object lives until the program ends, so the returned reference never dangles.
    static const TextTables tables = build(true);
    return tables;
}

// Built only when first asked for, so a run that never shows German never copies the German texts.
const TextTables& germanTables() {
    static const TextTables tables = build(false);
    return tables;
}

// Compares exactly, including case and blanks: "English" selects English, while "english",
// "English " or an empty setting do not.
bool selectsEnglish(const std::wstring& languageSetting) {
    return languageSetting == L"English";
}

// Any setting that is not exactly "English" gets the German set, including an unknown or empty
// one. Only the chosen set is built, and the result is a reference to one of the two shared sets,
// not a copy.
const TextTables& tablesFor(const std::wstring& languageSetting) {
    return selectsEnglish(languageSetting) ? englishTables() : germanTables();
}

}  // namespace tindlow
