/*
 * Checks a program directory as a loading would read it and collects every problem instead of
 * stopping at the first. checkProgramDirectory reads the directory settings, then checks the
 * settings file, the initialization file, the texts the loading would show in boxes and finally
 * the event files. All of these add to one ProblemList, which is printed in that order, unsorted,
 * each problem with its path and, when known, its line. Event files are checked twice. A
 * loadEvents pass with a LineChecker observer judges each entry as it is read. A second byte pass
 * by LineLengthCheck is fed in parts, so no file is held whole.
 */
#include "cli/check_command.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cli/cli_system.h"
#include "cli/program_directory.h"
#include "input/event_line.h"
#include "input/initialization_file.h"
#include "model/calendar.h"
#include "model/lenient_number.h"
#include "model/narrow_text.h"
#include "model/settings_file.h"
#include "model/text_files.h"
#include "model/text_forms.h"
#include "model/utf8_text.h"

namespace tindlow {

namespace {

// One finding, printed as the path, then ", line N" when the line is above 0, then ": " and the
// text.
struct Problem {
    std::wstring path;
    std::size_t line = 0;  // 0: the file as a whole
    std::wstring text;
};

// Keeps problems in the order they are added, which is the order they are printed. Repeated
// findings are all kept.
class ProblemList {
  public:
    void add(const std::wstring& path, std::size_t line, std::wstring text) {
        problems_.push_back({path, line, std::move(text)});
    }
    const std::vector<Problem>& all() const { return problems_; }

  private:
    std::vector<Problem> problems_;
};

// A box text may run over several lines; its later lines are indented under the first.
std::wstring indentedText(const std::wstring& text) {
    std::wstring out;
    for (const wchar_t c : text) {
        out += c;
        if (c == L'\n') {
            out += L"    ";
        }
    }
    // Drops the four blanks added after a final line break, together with any trailing blanks and
    // breaks. For example, "a\nb\n" becomes "a\n    b" instead of ending in an indented empty
    // line.
    while (!out.empty() && (out.back() == L' ' || out.back() == L'\n')) {
        out.pop_back();
    }
    return out;
}

// Whether the text holds a date of the program's calendar, D.M.YYYY as the reader takes it.
bool isCalendarDate(const std::wstring& text) {
    const std::wstring trimmedText = trimmed(text);
    // Exactly two points, and after that only digits and points: a sign, blank or letter anywhere
    // makes the text no date.
    if (std::count(trimmedText.begin(), trimmedText.end(), L'.') != 2) {
        return false;
    }
    for (const wchar_t c : trimmedText) {
        if (c != L'.' && (c < L'0' || c > L'9')) {
            return false;
        }
    }
    const DayMonthYear date = parseDateText(trimmedText);
    const std::size_t lastPoint = trimmedText.rfind(L'.');
    // lastPoint + 1 < size demands a year after the second point, since "1.1." would parse too.
    // The month must be 1 to 12, the day 1 to monthLength of that month and year, and the year at
    // least 1.
    return lastPoint + 1 < trimmedText.size() && date.month >= 1 && date.month <= 12 &&
           date.day >= 1 && date.day <= monthLength(date.month, date.year) && date.year >= 1;
}

// A key as bytes for telling keys apart: one byte per code unit when every unit fits in one (the
// keys of event files always do), else every byte of every unit behind a different first byte.
std::string compactKey(std::wstring_view key) {
    std::string bytes;
    if (allFitOneByte(key)) {
        bytes.reserve(key.size() + 1);
        // The first byte, 'b' or 'w', keeps a one-byte key from ever matching the raw bytes of a
        // wide key. For example, "ab" becomes "bab".
        bytes += 'b';
        for (const wchar_t c : key) {
            bytes += static_cast<char>(static_cast<unsigned char>(c));
        }
    } else {
        bytes += 'w';
        // Copies the raw bytes of each wchar_t unit, so the result depends on the platform's
        // wchar_t size and byte order. That is enough here because keys are only compared with
        // each other within one run.
        bytes.append(reinterpret_cast<const char*>(key.data()), key.size() * sizeof(wchar_t));
    }
    return bytes;
}

// Collects the loading's word on each data line.
class LineChecker : public LoadObserver {
  public:
    explicit LineChecker(ProblemList& problems) : problems_(problems) {}

    void entryRead(const std::wstring& path, std::size_t lineNumber,
                   const ReminderEntry& entry) override {
        // The date is judged on the text as written. The message then shows, through dateText, the
        // date the window actually computes with.
        if (!isCalendarDate(entry.sDate())) {
            problems_.add(path, lineNumber,
                          L"the date \"" + entry.sDate() +
                              L"\" is not a date of the form DD.MM.YYYY; the line is computed "
                              L"as if it were " +
                              dateText(entry.sDate()));
        }
        // The window takes these without a word, and the line never reminds.
        if (number(entry.incType) >= number(RecurrenceKind::Days) && entry.interval == 0) {
            problems_.add(path, lineNumber,
                          L"the interval \"" + trimmed(entry.sInterval()) +
                              L"\" repeats every 0 days or months, so the line never reminds; "
                              L"write a number of days other than 0 (for example 7, 30mwd1 or "
                              L"14abs), or leave the column empty for an event that does not "
                              L"repeat");
        }
        // Entries of one file arrive one after another, so each run of entries stores its path
        // once and KeyPlace keeps only an index into paths_.
        if (paths_.empty() || paths_.back() != path) {
            paths_.push_back(path);
        }
        const std::wstring key = entry.sKey();
        // try_emplace keeps the first place a key was met. A later entry with the same key fails
        // to insert and is reported against that first file and line.
        const auto [first, inserted] =
            keys_.try_emplace(compactKey(key), KeyPlace{paths_.size() - 1, lineNumber});
        if (!inserted) {
            problems_.add(path, lineNumber,
                          L"the reminder key " + key + L" is used before, in " +
                              paths_[first->second.path] + L" line " +
                              intText(static_cast<std::int64_t>(first->second.line)) +
                              L"; only this later line is kept");
        }
    }

    // The check needs what it is told, not the entries: a file of a million lines is checked
    // without holding them.
    bool entriesKept() const override { return false; }

    void lineProblem(const std::wstring& path, std::size_t lineNumber,
                     const std::wstring& text) override {
        // The loader's own text may span several lines; indentedText lines its continuations up
        // under the first.
        problems_.add(path, lineNumber, indentedText(text));
    }

  private:
    // The date the window computes with: dayNumberOf carries a day beyond the month on.
    static std::wstring dateText(const std::wstring& text) {
        // parseDateText reads the text as the loader does, and dateInUse then gives the day the
        // window settles on, which formatDate writes back as a date.
        return formatDate(dateInUse(parseDateText(text)));
    }

    // Where a key was first met: the index of its file's path and the line.
    struct KeyPlace {
        // An index into paths_ instead of a copy of the path, so each remembered key costs one
        // number.
        std::size_t path;
        std::size_t line;
    };

    ProblemList& problems_;
    std::vector<std::wstring> paths_;
    // Holds every key met so far, across all event files, for the whole check. Keys are stored in
    // compactKey form to keep big files cheap.
    std::unordered_map<std::string, KeyPlace> keys_;
};

// Physical lines longer than the reader's piece are read as several lines. Fed the file in
// parts as they are read, so that a file of any size is checked without holding it.
class LineLengthCheck {
  public:
    LineLengthCheck(const std::wstring& path, ProblemList& problems)
        : path_(path), problems_(problems) {}

    // A line may straddle two parts. count adds the bytes before the first '\n' to what the
    // previous part left in length_. The tail after the last '\n' waits in length_ for the next
    // part or for finish.
    void feed(std::string_view part) {
        for (std::size_t end = part.find('\n'); end != std::string_view::npos;
             end = part.find('\n')) {
            count(part.substr(0, end));
            lineEnded(true);
            part.remove_prefix(end + 1);
        }
        count(part);
    }
    // A last line without a line end; nothing when the file ends with one.
    void finish() {
        if (length_ > 0) {
            lineEnded(false);
        }
    }

  private:
    void count(std::string_view bytes) {
        if (!bytes.empty()) {
            length_ += bytes.size();
            // Only a non-empty chunk updates endsWithReturn_. So a '\r' that ends one part and a
            // '\n' that starts the next still count as one CR LF pair.
            endsWithReturn_ = bytes.back() == '\r';
        }
    }

    void lineEnded(bool byLineFeed) {
        std::size_t length = length_;
        // A CR just before the LF belongs to the line end and is not counted. A line ended only by
        // the end of the file keeps its trailing CR in the length.
        if (byLineFeed && length > 0 && endsWithReturn_) {
            --length;
        }
        // The number of pieces is length over kEventLinePiece, rounded up, and an empty line still
        // takes one reader line. A line of two pieces' length plus one byte gives 3, and the
        // message names lines readerLine_ to readerLine_ + 2.
        const std::size_t pieces =
            length == 0 ? 1 : (length + kEventLinePiece - 1) / kEventLinePiece;
        if (pieces > 1) {
            problems_.add(path_, readerLine_,
                          L"the line has " + intText(static_cast<std::int64_t>(length)) +
                              L" characters; only " +
                              intText(static_cast<std::int64_t>(kEventLinePiece)) +
                              L" are read as one line, so it is read as " +
                              intText(static_cast<std::int64_t>(pieces)) + L" lines (to line " +
                              intText(static_cast<std::int64_t>(readerLine_ + pieces - 1)) + L")");
        }
        // Advances by as many lines as the reader makes of this one. That way the line numbers of
        // later problems match the reader's numbering, not the physical line count.
        readerLine_ += pieces;
        length_ = 0;
        endsWithReturn_ = false;
    }

    // Refers to the caller's string, which must outlive this object; checkEventFiles builds both
    // in the same loop step.
    const std::wstring& path_;
    ProblemList& problems_;
    std::size_t readerLine_ = 1;
    std::size_t length_ = 0;  // of the line so far
    bool endsWithReturn_ = false;
};

void checkEventFiles(FileSystem& files, ProgramDirectory& directory, ProblemList& problems) {
    LineChecker checker(problems);
    DiscardedLog log;
    // The loading runs first and fills the directory's file lists that the loop below walks.
    // LineChecker reports during the loading, so its problems come before the line-length ones.
    loadEvents(files, log, directory, &checker);

    const auto checkFiles = [&](const std::wstring& folder,
                                const std::vector<std::wstring>& names) {
        for (const std::wstring& name : names) {
            const std::wstring path = folder + name;
            LineLengthCheck lengths(path, problems);
            const FileRead read = files.readFileInParts(
                path, [&lengths](std::string_view part) { lengths.feed(part); });
            // An unreadable file gets one whole-file problem and skips finish(). Any parts fed
            // before the failure have been checked already.
            if (!read.ok()) {
                problems.add(path, 0,
                             L"the file cannot be read, so none of its lines is loaded: " +
                                 files.errorText(static_cast<int>(read.systemError)));
                continue;
            }
            lengths.finish();
        }
    };
    checkFiles(directory.paths.singleEventsDirectory, directory.events.fileLists().singleEvents);
    checkFiles(directory.paths.periodicEventsDirectory,
               directory.events.fileLists().periodicEvents);
    // Network event files are joined to networkPath as given. The reachability test below adds at
    // most one problem, placed against the initialization file.
    checkFiles(directory.events.ini().networkPath, directory.events.fileLists().networkEvents);
    if (!directory.events.ini().networkPath.empty() &&
        !files.exists(directory.events.ini().networkPath)) {
        problems.add(directory.paths.iniFile, 0,
                     L"the network path " + directory.events.ini().networkPath +
                         L" cannot be reached, so its event files are not loaded");
    }
}

void checkSettingsFile(const FileSystem& files, const std::wstring& path, ProblemList& problems) {
    if (!files.exists(path)) {
        return;  // the window writes it at its next start
    }
    std::vector<std::wstring> lines;
    // A negative result carries the C error number negated, hence -result in the message.
    const int result = readUnicodeLines(files, path, lines);
    if (result < 0) {
        problems.add(path, 0,
                     L"the file cannot be read (C error number " + intText(-result) +
                         L"); the window keeps its settings as they are");
        return;
    }
    // The LanguageUnknown message reads settings.language. It therefore relies on takeSettingsLine
    // having stored the value from that same line.
    Settings settings;
    // Counts from 1 and includes blank lines, so numbers match the lines as readUnicodeLines
    // splits them.
    std::size_t number = 0;
    for (const std::wstring& line : lines) {
        ++number;
        switch (takeSettingsLine(line, settings)) {
            case SettingsLine::Blank:
            case SettingsLine::Taken:
                break;
            case SettingsLine::LanguageUnknown:
                problems.add(path, number,
                             L"the language \"" + settings.language +
                                 L"\" is neither English nor German; the window shows German");
                break;
            case SettingsLine::StartPositionWithoutComma:
                problems.add(path, number,
                             L"the start position needs two numbers separated by a comma; the "
                             L"line is ignored");
                break;
            case SettingsLine::DaysOutOfRange:
                problems.add(path, number,
                             L"the number of days must be from 1 to 1000; the window keeps 11");
                break;
            case SettingsLine::Unknown:
                problems.add(path, number,
                             L"the window knows no such setting (Language = , StartPosition = , "
                             L"PreviewLookbackDays = , with exactly these capitals and blanks) "
                             L"and ignores the line");
                break;
        }
    }
}

void checkIniFile(const FileSystem& files, const ProgramDirectory& directory,
                  ProblemList& problems) {
    const std::wstring& path = directory.paths.iniFile;
    // A missing file is a whole-file problem; the check of its values is skipped.
    if (!files.exists(path)) {
        problems.add(path, 0, L"the initialization file is missing; the window uses its defaults");
        return;
    }
    const FileBytes content = files.readFile(path);
    if (!content.ok()) {
        return;  // reported by the caller: the window ends at it
    }
    // The lines go through the window's own reading, which tells every value out of range.
    InitializationSettings settings;
    DiscardedLog log;
    // Reads with the English tables and an empty text argument, and the log goes nowhere. In this
    // function only the out-of-range callback adds problems, one per offending value.
    applyInitializationLines(
        eventFileLines(content.bytes), path, englishTables(), L"", log, settings,
        [&](const InitializationValueOutOfRange& problem) {
            // keepsEarlierValue picks between the two outcomes the reading reports: the value is
            // dropped and 72 hours stay, or it is clamped to the nearer of low and high.
            problems.add(path, problem.lineNumber,
                         std::wstring(problem.key) + L" takes " + intText(problem.low) + L" to " +
                             intText(problem.high) + L", not \"" + problem.value + L"\"; " +
                             (problem.keepsEarlierValue ? L"the value is ignored and 72 hours stay"
                                                        : L"the nearest limit is used"));
        });
}

}  // namespace

// Unlike a command, keeps going after an unreadable initialization file and lists it as a problem.
// Only a missing directory ends the check early, with its message written on `out`.
int checkProgramDirectory(FileSystem& files, const std::optional<std::wstring>& language,
                          std::ostream& out, bool processEndsAfter) {
    LoadedDirectory loaded(processEndsAfter);
    ProgramDirectory& directory = *loaded;
    DiscardedLog log;
    ProblemList problems;
    const DirectoryReading reading = readDirectorySettings(files, language, log, directory);
    if (reading == DirectoryReading::NoDirectory) {
        out << "tindlow: the program directory cannot be read: "
            << utf8FromWide(files.currentDirectory()) << "\n";
        return kExitNoDirectory;
    }
    // Checked before the initialization file's outcome is looked at, so settings problems lead the
    // list.
    checkSettingsFile(files, directory.paths.settingsFile, problems);
    if (reading == DirectoryReading::IniFileUnreadable) {
        // The reader already failed on this file, so checkIniFile is not run for it. The failure
        // text comes from the reading, or is empty when none was kept.
        problems.add(directory.paths.iniFile, 0,
                     L"the file cannot be read, and the window ends at it: " +
                         directory.iniFailure.value_or(L""));
    } else {
        checkIniFile(files, directory, problems);
    }
    // Each box text gathered by the directory reading is listed against the settings file's path,
    // with no line.
    for (const std::wstring& text : directory.boxes.texts) {
        problems.add(directory.paths.settingsFile, 0, indentedText(text));
    }
    checkEventFiles(files, directory, problems);

    // Printed in the order added, converted to UTF-8, one problem a line.
    for (const Problem& problem : problems.all()) {
        std::wstring text = problem.path;
        if (problem.line > 0) {
            text += L", line " + intText(static_cast<std::int64_t>(problem.line));
        }
        out << utf8FromWide(text + L": " + problem.text) << "\n";
    }
    if (problems.all().empty()) {
        out << "No problems found.\n";
        return kExitDone;
    }
    // The count is of every listed problem, so three give "3 problems found." and status 1.
    out << problems.all().size() << (problems.all().size() == 1 ? " problem" : " problems")
        << " found.\n";
    return kExitProblemsFound;
}

}  // namespace tindlow
