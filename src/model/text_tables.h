#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tindlow {

// Every text of the message table. The table in text_tables.cpp lists them in this order, and
// the compiler checks that it does and that every text has an English and a German form (a
// German translation, or the same text where the program shows it alike in both languages).
enum class Message : std::uint8_t {
    InstanceWord,             // " Instance " in the window title
    DaysFieldEmpty,           // days field validation
    DaysFieldWrongCharacter,  // + the offending character
    EnglishHelpMissing,       // start-up notices
    GermanHelpMissing,
    IniFileMissing,
    NoNetworkPath,        // document menu, network entry
    NetworkPathNotFound,  // document menu, network entry
    RunningInstances,     // command 1 header
    Reading,              // "Reading " + path + ":"; file lines are found by it
    FutureEventsPressed,
    MissedEventsPressed,
    ReloadDataPressed,
    OpenHelpPressed,
    OpenDirectoryPressed,
    HideWindowPressed,
    SwitchLanguagePressed,
    ClearListboxPressed,
    StopEntriesChecked,
    StopEntriesUnchecked,
    StopEntriesCaption,  // check box caption
    StopEntriesTooltip,  // check box tooltip
    HelpOpenFailed,
    HideRejected,
    Line,          // "Line " + n + ": " of the file readers
    TryingToRead,  // + directory + NoFilesFound / NetworkDriveNotFound
    NoFilesFound,
    NetworkDriveNotFound,
    EventFileMissing,  // + path + EventFileMissingEnd
    EventFileMissingEnd,
    OutdatedExportsDeleted,
    ComboCommand,  // + menu text + ComboCommandEnd
    ComboCommandEnd,
    WindowsError,           // + last error code
    ProcessId,              // + process id
    SettingsFileNotOpened,  // + error number; shown in both languages
    KeyFileNotIdentified,
    IdentifiedFilePath,
    RowNumber,
    ReminderKey,
    WrongKeyLine,
    LastRemindersEmpty,
    NoFileNameInLine,
    IntervalInvalidCharacters,  // ends with "\n"
    IntervalFailedChecks,       // ends with "\n"
    FileLabel,                  // reminder line
    LineLabel,                  // reminder line
    MonthNotDivisibleBy30,
    WeekAbove5,
    MonthDayAbove31,
    StartXCorrected,
    StartYCorrected,
    FilePathLabel,
    LineNumberLabel,
    InvalidCharacters,
    WeekZero,
    PostPeriodShortened,
    BothPeriodsShortened,
    PostTriggerFromNowOn,
    PreTriggerFromNowOn,
    SecondsUnit,
    MinutesUnit,
    HoursUnit,
    DaysUnit,
    Event,
    PreviewSuffix,   // also part of the export file name
    LookBackSuffix,  // also part of the export file name
    InputDate,
    TriggerDate,
    ExcelDoubleNote,
    LastRemindersSuffix,       // export file name suffix
    CompleteDictionarySuffix,  // export file name suffix
    TestReminder,
    NextLastEventNotFound,
    DateInputError,
    DateSimulation,
    NoEventsOnSimulatedDay,
    DateSimulationSuffix,    // export file name suffix, without ".txt"
    TodaysDictionarySuffix,  // export file name suffix
    NoReminderToday,
    IncTypeLegend,
    TickCount,
    // A file of the program's own that could not be written: FileNotWritten + path +
    // FileNotWrittenReason + the system's reason.
    FileNotWritten,
    FileNotWrittenReason,
    // An event line whose reminder key holds the emitted reminders file's field separator.
    KeyHoldsSeparator,
    // An export that could not be written: FileNotWritten + path + ExportNotWritten + the reason.
    ExportNotWritten,
    // An event line whose reminder key is the test reminder's.
    KeyOfTestReminder,
    SettingsFileCreated,  // start-up notice
    // The settings file is read before the language is known: its lines are logged alike in both
    // languages, and a failure to open it is told in both, each after its LanguageHeading.
    SettingsReading,
    SettingsLine,
    LanguageHeading,
    NoWindowHandle,      // the window was not found at the first paint
    FileErrorCaption,    // caption of the box of an initialization file that cannot be opened
    NetworkPathMissing,  // + path + NetworkPathMissingAt + time of day + "."
    NetworkPathMissingAt,
    ClipboardNotOpened,
    ClipboardNotEmptied,
    ClipboardNotFilled,
    CompleteDictionaryHeading,
    TodaysDictionaryHeading,
    // A reminder key used by more than one line, one log line for each line dropped:
    // DuplicateKey + key + DuplicateKeyLines + the dropped line's place + DuplicateKeyDropped +
    // the used line's place + DuplicateKeyUsed + " " + DuplicateKeyAdvice. A place is
    // KeyPlaceLine + line number + KeyPlaceFile + path, then KeyPlaceRow + row column + ")".
    DuplicateKey,
    DuplicateKeyLines,
    DuplicateKeyDropped,
    DuplicateKeyUsed,
    DuplicateKeyAdvice,
    KeyPlaceLine,
    KeyPlaceFile,
    KeyPlaceRow,
    // The one box of a loading for all of them: DuplicateKeysHeading, a line for each of the
    // first ten (key + ": " + both places as in the log line), DuplicateKeysMore + the number of
    // the others + DuplicateKeysMoreEnd, and DuplicateKeyAdvice.
    DuplicateKeysHeading,
    DuplicateKeysMore,
    DuplicateKeysMoreEnd,
    // A date further outside the calendar than a day running on into the next month:
    // DateOutsideCalendar + date as typed + DateComputedAs + date used + DateOutsideCalendarEnd.
    DateOutsideCalendar,
    DateComputedAs,
    DateOutsideCalendarEnd,
};
inline constexpr std::size_t kMessageCount =
    static_cast<std::size_t>(Message::DateOutsideCalendarEnd) + 1;

// The texts of one language, one per message.
class MessageTexts {
  public:
    const std::wstring& operator[](Message message) const {
        return texts_[static_cast<std::size_t>(message)];
    }
    std::wstring& operator[](Message message) { return texts_[static_cast<std::size_t>(message)]; }
    auto begin() const { return texts_.begin(); }
    auto end() const { return texts_.end(); }

  private:
    std::array<std::wstring, kMessageCount> texts_;
};

inline constexpr std::size_t kDocumentMenuCount = 18;
inline constexpr std::size_t kCommandMenuCount = 19;
inline constexpr std::size_t kLabelCount = 3;
inline constexpr std::size_t kButtonTextCount = 8;

// Every user-visible text of the window that follows the language. The English and the German
// set are built once; the dialog keeps an active copy that the language switch overwrites.
struct TextTables {
    MessageTexts messages;
    std::array<std::wstring, kDocumentMenuCount> documentMenu;  // document menu texts (unnumbered)
    std::array<std::wstring, kCommandMenuCount> commandMenu;    // "1. ..." to "19. ..."
    std::array<std::wstring, kLabelCount> labels;               // labels 1014, 1015, 1016
    // Row order 1005 1009 1001 1010 1008 1003 1011 1007.
    std::array<std::wstring, kButtonTextCount> buttonCaptions;
    std::array<std::wstring, kButtonTextCount> buttonTooltips;  // same row order
};

const TextTables& englishTables();
const TextTables& germanTables();
// The active copy before any language has been applied: every entry empty, every table at its
// size, so a text read that early is an empty text and never an out-of-range access.
TextTables emptyTables();

// Only the exact, case-sensitive "English" selects the English set; "german", "english", ""
// and anything else select the German one.
bool selectsEnglish(const std::wstring& languageSetting);
const TextTables& tablesFor(const std::wstring& languageSetting);
}  // namespace tindlow
