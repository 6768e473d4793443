/*
 * Runs a parsed command line against a program directory and holds the command table that drives
 * both dispatch and help. runCli finds the request's row in kCommands and calls its run function.
 * Most rows use afterLoading, which reads the directory, loads the event files and then calls the
 * command. simulate plugs an observer into that loading, and check reads the directory on its own.
 * Report text goes out through Utf8Output, and each command that gets as far as writing its result
 * ends in finished, which turns a failed output stream into kExitOutputFailed.
 */
#include "cli/cli_program.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "cli/check_command.h"
#include "cli/name_resolution.h"
#include "cli/program_directory.h"
#include "commands/date_simulation.h"
#include "commands/event_search.h"
#include "model/calendar.h"
#include "model/date_text.h"
#include "model/text_forms.h"
#include "model/utf8_text.h"
#include "reports/dictionary_report.h"
#include "reports/event_preview.h"
#include "reports/ical_export.h"
#include "schedule/reminder_text.h"
#include "schedule/todays_reminders.h"

namespace tindlow {

namespace {

// Writes report text to the output as UTF-8, piece by piece, through one buffer of 256 KiB.
class Utf8Output : public TextSink, public PreviewSink {
  public:
    explicit Utf8Output(std::ostream& out) : out_(out), buffer_(new char[kSize]) {}
    // Also flushes on destruction. The commands still flush by hand, so that finished() sees every
    // byte in the stream state.
    ~Utf8Output() override { flush(); }
    Utf8Output(const Utf8Output&) = delete;
    Utf8Output& operator=(const Utf8Output&) = delete;

    void write(const std::wstring& text) override {
        // A wchar_t yields at most four UTF-8 bytes, so 4 * size bounds the output. If the text
        // might not fit in what is left, the buffer is emptied first.
        if (4 * text.size() > kSize - used_) {
            flush();
        }
        // Text that could overflow even an empty buffer, more than 65,536 units, is converted
        // whole and written directly. The flush above keeps it in order behind the earlier text.
        if (4 * text.size() > kSize) {
            const std::string bytes = utf8FromWide(text);
            out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            return;
        }
        // putUtf8 returns the end of what it wrote, and used_ becomes that offset.
        used_ = static_cast<std::size_t>(putUtf8(buffer_.get() + used_, text) - buffer_.get());
    }
    void header(const std::wstring& text) override { write(text); }
    void numberedLine(const std::wstring& text) override { write(text); }
    void flush() {
        out_.write(buffer_.get(), static_cast<std::streamsize>(used_));
        used_ = 0;
    }

  private:
    static constexpr std::size_t kSize = 1 << 18;
    std::ostream& out_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
};

int failWith(CliSystem& system, int status, const std::wstring& text) {
    // The wide overload converts to UTF-8. Both prefix "tindlow: " and return the given status, so
    // callers can return the call directly.
    system.err << "tindlow: " << utf8FromWide(text) << "\n";
    return status;
}

int failWith(CliSystem& system, int status, const std::string& text) {
    system.err << "tindlow: " << text << "\n";
    return status;
}

// The output is the user's result: a failed write (a closed pipe, a full disk) must not end
// as success.
int finished(CliSystem& system) {
    system.out.flush();
    // Flushing first makes an error in writing the buffered bytes show in the stream state.
    if (!system.out) {
        return failWith(system, kExitOutputFailed, std::string("the output could not be written"));
    }
    return kExitDone;
}

// The moment a command computes for: --now, else the clock's.
LocalTime requestedTime(const CliRequest& request, const CliSystem& system) {
    // value_or evaluates its argument, so the clock is read even when --now is given.
    return request.now.value_or(system.clock.localTime());
}

// The loading found what the window would show in boxes: say so once, the result stands.
void noteLoadingProblems(CliSystem& system, const ProgramDirectory& directory) {
    // Goes to the error output only, so the result on the standard output is not changed.
    if (directory.boxes.count > 0) {
        system.err << "tindlow: the event files have " << directory.boxes.count
                   << " problem(s) the window would show in boxes; 'tindlow check' lists them\n";
    }
}

// A command that answers from the event files of the program directory, loaded as the window
// loads them.
using LoadedCommand = int (*)(const CliRequest& request, CliSystem& system,
                              ProgramDirectory& directory, const LocalTime& now);

// Reads the program directory and its event files, then runs the command on them; a directory
// or initialization file that cannot be read ends the run before.
// Reads the settings and the initialization file; the exit status when the run ends there.
std::optional<int> readDirectory(const CliRequest& request, CliSystem& system,
                                 ProgramDirectory& directory, LogSink& log) {
    // Maps the two failing readings to their exit statuses after writing the message. nullopt
    // means the caller goes on.
    switch (readDirectorySettings(system.files, request.language, log, directory)) {
        case DirectoryReading::NoDirectory:
            return failWith(
                system, kExitNoDirectory,
                L"the program directory cannot be read: " + system.files.currentDirectory());
        case DirectoryReading::IniFileUnreadable:
            return failWith(system, kExitIniFileUnreadable,
                            L"the initialization file " + directory.paths.iniFile +
                                L" cannot be read: " + directory.iniFailure.value_or(L""));
        case DirectoryReading::Done:
            break;
    }
    return std::nullopt;
}

// Reads the program directory and loads its event files, telling the observer `prepare` makes
// for the directory (none: nullptr), then answers with `run`.
template <typename Prepare, typename Run>
int withLoadedDirectory(const CliRequest& request, CliSystem& system, Prepare prepare, Run run) {
    // The time is fixed once, before reading, and every later step uses this same value.
    const LocalTime now = requestedTime(request, system);
    LoadedDirectory loaded(system.processEndsAfter);
    ProgramDirectory& directory = *loaded;
    DiscardedLog log;
    if (const std::optional<int> ended = readDirectory(request, system, directory, log)) {
        return *ended;
    }
    // The observer is made after the settings are read, since it may need the directory's texts.
    // It is made before loadEvents, which reports each entry to it.
    LoadObserver* const observer = prepare(directory, now);
    loadEvents(system.files, log, directory, observer);
    noteLoadingProblems(system, directory);
    return run(directory, now);
}

template <LoadedCommand command>
int afterLoading(const CliRequest& request, CliSystem& system) {
    // No observer: the command sees only what the loading kept in the directory.
    return withLoadedDirectory(
        request, system,
        [](ProgramDirectory&, const LocalTime&) -> LoadObserver* { return nullptr; },
        [&](ProgramDirectory& directory, const LocalTime& now) {
            return command(request, system, directory, now);
        });
}

std::vector<std::wstring> eventFilePaths(const ProgramDirectory& directory) {
    // Full paths in the order single, periodic, then network events, the same order the check
    // walks them.
    std::vector<std::wstring> paths;
    for (const std::wstring& name : directory.events.fileLists().singleEvents) {
        paths.push_back(directory.paths.singleEventsDirectory + name);
    }
    for (const std::wstring& name : directory.events.fileLists().periodicEvents) {
        paths.push_back(directory.paths.periodicEventsDirectory + name);
    }
    for (const std::wstring& name : directory.events.fileLists().networkEvents) {
        paths.push_back(directory.events.ini().networkPath + name);
    }
    return paths;
}

// The event file that --file names, as a filter: empty without --file; nothing (after saying
// why) when no event file or several are so named.
std::optional<std::wstring> fileFilterOf(const CliRequest& request, CliSystem& system,
                                         const ProgramDirectory& directory) {
    if (!request.file) {
        return std::wstring();
    }
    const FileResolution file = resolveEventFile(eventFilePaths(directory), *request.file);
    if (!file.path) {
        std::wstring text =
            file.candidates.empty()
                ? L"no event file of the program directory is named " + *request.file
                : L"several event files are named " + *request.file +
                      L"; name one of them with its directory:";
        // Each candidate goes on its own line, indented by two.
        for (const std::wstring& candidate : file.candidates) {
            text += L"\n  " + candidate;
        }
        // The message is written here; the caller only turns nothing into kExitWrongArguments.
        failWith(system, kExitWrongArguments, text);
        return std::nullopt;
    }
    return *file.path;
}

int preview(const CliRequest& request, CliSystem& system, ProgramDirectory& directory,
            const LocalTime& now) {
    const std::optional<std::wstring> filter = fileFilterOf(request, system, directory);
    if (!filter) {
        return kExitWrongArguments;
    }
    // lookback shares this function; only the direction flag passed to writeEventPreview differs.
    const bool lookBack = request.command == CliCommand::LookBack;
    Utf8Output output(system.out);
    // Days fall back to the settings file's days when the command line gives none.
    writeEventPreview(directory.events.complete(), now,
                      request.days.value_or(directory.settings.days), lookBack, *filter,
                      *directory.texts, output);
    output.flush();
    return finished(system);
}

int ical(const CliRequest& request, CliSystem& system, ProgramDirectory& directory,
         const LocalTime& now) {
    const std::optional<std::wstring> filter = fileFilterOf(request, system, directory);
    if (!filter) {
        return kExitWrongArguments;
    }
    IcalRequest wanted;
    // Without a days operand, IcalRequest's own default stays.
    wanted.days = request.days.value_or(wanted.days);
    wanted.alarms = request.alarms;
    wanted.fileFilter = *filter;
    // The export's time stamp is universal time, while the event times stay local.
    wanted.written = system.clock.universalTime();
    // Writes to system.out directly, not through Utf8Output.
    const IcalCounts counts =
        writeIcal(directory.events.complete(), now, wanted, *directory.texts, system.out);
    // Lines that have no event in the range are only counted, on the error output; the export
    // still succeeds.
    if (counts.leftOut > 0) {
        system.err << "tindlow: " << counts.leftOut << " event line(s) with no event from "
                   << utf8FromWide(formatDate(dateOf(now))) << " through "
                   << utf8FromWide(formatDate(counts.lastDay)) << " left out\n";
    }
    return finished(system);
}

// A date that is not one, said after the loading as for every command that loads.
int refuseSimulatedDate(const CliRequest& request, CliSystem& system, ProgramDirectory& directory,
                        const LocalTime&) {
    // Runs after a full loading. The message thus comes from the loaded texts in the chosen
    // language, and loading problems are noted first, as for every loading command.
    return failWith(system, kExitWrongArguments,
                    directory.texts->messages[Message::DateInputError] + L" (DD.MM.YYYY: " +
                        request.argument + L")");
}

// The date simulation is made while the event files are read: of their entries only the lines
// of the day are kept.
int simulate(const CliRequest& request, CliSystem& system) {
    const std::optional<std::wstring> date = checkDateText(request.argument);
    if (!date) {
        return afterLoading<refuseSimulatedDate>(request, system);
    }
    // Lives in simulate's frame so that both lambdas reach it: prepare creates it and run writes
    // it out.
    std::optional<StreamedDateSimulation> simulation;
    return withLoadedDirectory(
        request, system,
        [&](ProgramDirectory& directory, const LocalTime& now) -> LoadObserver* {
            // emplace returns the new simulation, whose address becomes the observer for the
            // loading.
            return &simulation.emplace(*date, now, *directory.texts);
        },
        [&](ProgramDirectory&, const LocalTime&) {
            Utf8Output output(system.out);
            simulation->write(output);
            output.flush();
            return finished(system);
        });
}

int nextOrLast(const CliRequest& request, CliSystem& system, ProgramDirectory& directory,
               const LocalTime& now) {
    // resolveKey maps the argument to a key of the complete dictionary. The find() below relies on
    // that key being present.
    const std::optional<std::wstring> key =
        resolveKey(directory.events.complete(), request.argument);
    if (!key) {
        return failWith(system, kExitUnknownKey,
                        L"no event line has the reminder key " + request.argument);
    }
    const ReminderEntry& entry = *directory.events.complete().find(*key);
    const bool last = request.command == CliCommand::Last;
    // Scans from now's seconds and time of day. last picks the last event instead of the next.
    const std::optional<FoundEvent> found =
        findEventDay(entry, ScanDay{nowSeconds(now), secondsOfDay(now)}, last);
    if (!found) {
        return failWith(system, kExitNoEvent,
                        directory.texts->messages[Message::NextLastEventNotFound]);
    }
    Utf8Output output(system.out);
    output.write(reminderLine(entry, ReminderTextContext{*directory.texts, now, true, found->day,
                                                         found->eventTimeSec}) +
                 L"\n");
    output.flush();
    return finished(system);
}

int report(const CliRequest& request, CliSystem& system, ProgramDirectory& directory,
           const LocalTime& now) {
    Utf8Output output(system.out);
    if (request.todaysReport) {
        // Today's reminders as the window has them: built for the day of `now`, with the
        // reminders the emitted reminders log records. The file system refuses the rewrite that
        // drops outdated lines; the file stays as it is, which is what the window expects anyway.
        TodaysReminders todays(system.files, directory.paths.emittedRemindersFile);
        // The value rebuild returns is dropped. The report is written from whatever entries
        // rebuild left.
        static_cast<void>(todays.rebuild(directory.events.complete(), now,
                                         directory.events.ini().defaultPostTrigger));
        writeTodaysReport(todays.entries(), *directory.texts, directory.dashLine, output);
    } else {
        // The complete report is built for the date of now alone, not its time.
        writeCompleteReport(directory.events.complete(), dateOf(now), *directory.texts,
                            directory.dashLine, output);
    }
    output.flush();
    return finished(system);
}

// Check reads the directory itself: it reports what a loading refuses instead of stopping.
int check(const CliRequest& request, CliSystem& system) {
    // check writes its own lines. Statuses 0 and 1 still pass through finished, so a failed write
    // turns into kExitOutputFailed, while any other status, such as the missing directory, stands
    // as returned.
    const int status =
        checkProgramDirectory(system.files, request.language, system.out, system.processEndsAfter);
    return status == kExitDone || status == kExitProblemsFound
               ? (finished(system) == kExitDone ? status : kExitOutputFailed)
               : status;
}

int help(const CliRequest& request, CliSystem& system) {
    // An unknown or empty topic gives the overview.
    system.out << cliHelpText(request.helpTopic);
    return finished(system);
}

// Each row holds the command, name, operand usage, summary, full help and run function. Row order
// is the overview's order, and lookups take the first row whose name or command matches. A line
// break in a summary, as in check's, is indented by overviewText.
constexpr CliCommandRow kCommands[] = {
    {CliCommand::Preview, "preview", "[DAYS] [--file PATH]",
     "the events of today and DAYS further days",
     "Lists the events of today and DAYS further days, day by day and within a day in the\n"
     "order of the reminder keys, numbered as the 'Future Events' button lists them. DAYS\n"
     "is 0 to 1000 (default: PreviewLookbackDays of the settings file, else 11).\n"
     "--file PATH lists only the entries of one event file: its name, a path ending in\n"
     "it (_PeriodicEvents/Health.csv) or its full path.\n",
     afterLoading<preview>},
    {CliCommand::LookBack, "lookback", "[DAYS] [--file PATH]",
     "the events of today and DAYS past days",
     "Lists the events of today and DAYS past days, today first, as the 'Missed Events'\n"
     "button lists them. DAYS and --file as for preview.\n",
     afterLoading<preview>},
    {CliCommand::Ical, "ical", "[DAYS] [--file PATH] [--alarms]",
     "the events as an iCalendar file for other calendars",
     "Writes the events as one iCalendar file (RFC 5545) on the output, for importing into\n"
     "the calendar of a phone, a mail program or a shared calendar: tindlow ical > Tindlow.ics\n"
     "Each event line becomes one event whose UID comes from its reminder key, so that\n"
     "importing a newer export updates the events instead of doubling them. The events are\n"
     "those the preview finds, from each line's current event through today and DAYS further\n"
     "days (0 to 1000, default 366): where one recurrence rule gives exactly their days the\n"
     "event repeats by that rule, otherwise each occurrence is an event of its own. Times\n"
     "are local times as in the event files. --file PATH exports one event file only (as\n"
     "for preview); --alarms adds an alarm for each reminder before the event and one at\n"
     "the event time. Event lines with no event in the range are left out and counted on\n"
     "the error output.\n",
     afterLoading<ical>},
    {CliCommand::Simulate, "simulate", "DATE", "the events that fall on DATE (DD.MM.YYYY)",
     "Lists the events that fall on DATE (DD.MM.YYYY), as the date simulation of the\n"
     "command menu does.\n",
     simulate},
    {CliCommand::Next, "next", "KEY", "the next event of the entry with reminder key KEY",
     "Shows the next event (today included) of the entry whose reminder key is KEY, for\n"
     "example [06.11.2018-10:09:27-963303772-775740099]; the brackets may be left out, and\n"
     "a whole reminder line may be given instead of the key.\n",
     afterLoading<nextOrLast>},
    {CliCommand::Last, "last", "KEY", "the last event of the entry with reminder key KEY",
     "Shows the last event (today included) of the entry whose reminder key is KEY. KEY as\n"
     "for next.\n",
     afterLoading<nextOrLast>},
    {CliCommand::Report, "report", "complete|today", "every field of every entry of a dictionary",
     "Writes every field of every entry of the complete dictionary (all event lines) or\n"
     "of today's dictionary (the entries that remind today, with the reminders already\n"
     "given today as the emitted reminders log records them).\n",
     afterLoading<report>},
    {CliCommand::Check, "check", "",
     "every problem of the event files, the initialization\n"
     "file and the settings file, each with file and line",
     "Reads every event file, the initialization file and the settings file as a loading\n"
     "does and lists every problem at once, each with its file and line: interval columns\n"
     "the window refuses, trigger periods it shortens, reminder keys used twice, files that\n"
     "cannot be read, dates that are not dates, lines cut at 998 characters. Run it before\n"
     "you drop a new export into the program directory. Exit status 0 only when nothing\n"
     "was found, 1 when problems were listed.\n",
     check},
    {CliCommand::Help, "help", "[COMMAND]", "this text, or the help of one command",
     "Shows the overview, or the help of one command.\n", help},
};

// The overview around its list of the commands.
constexpr std::string_view kOverviewBefore =
    "Usage: tindlow [--dir PATH] [--lang en|de] [--now \"DD.MM.YYYY hh:mm:ss\"] COMMAND [ARGS]\n"
    "\n"
    "Reads the event files of a Tindlow program directory as the Tindlow window does and\n"
    "answers from them. It only reads: nothing in the directory is created or written, so it\n"
    "can run beside a running window on the same directory.\n"
    "\n"
    "Commands:\n";
constexpr std::string_view kOverviewAfter =
    "\n"
    "Options (before the command):\n"
    "  --dir PATH   the program directory (default: the current directory)\n"
    "  --lang L     en or de: the language of the output (default: the settings file's)\n"
    "  --now T      compute for the local time T, \"DD.MM.YYYY hh:mm:ss\" (default: now)\n"
    "  --help       this text; COMMAND --help gives the help of one command\n"
    "\n"
    "The output is UTF-8 text, the same text the window writes into its export files. On\n"
    "Linux, file paths are shown as the window shows them under Wine (Z:\\home\\...).\n"
    "\n"
    "Exit status: 0 done; 1 check found problems; 2 wrong arguments; 3 the program directory\n"
    "cannot be read; 4 the key is in no event file; 5 no next or last event within 1,000,000\n"
    "days; 6 the initialization file cannot be read; 7 the output cannot be written.\n";

// "preview [DAYS] [--file PATH]"
std::string usageOf(const CliCommandRow& row) {
    // The name alone when the row has no operands, as for check.
    std::string usage(row.name);
    if (!row.operands.empty()) {
        usage += ' ';
        usage += row.operands;
    }
    return usage;
}

// Each command's usage, indented by two, and its summary two blanks after the longest usage.
std::string overviewText() {
    // The column is two blanks of indent, the longest usage and two blanks. The ical usage has 36
    // characters, which makes it 40.
    std::size_t column = 0;
    for (const CliCommandRow& row : kCommands) {
        column = std::max(column, 2 + usageOf(row).size() + 2);
    }
    std::string text(kOverviewBefore);
    for (const CliCommandRow& row : kCommands) {
        std::string line = "  " + usageOf(row);
        // Pads every usage to the column, so the longest one is followed by exactly two blanks.
        line.resize(column, ' ');
        text += line;
        std::string_view summary = row.summary;
        // After each line break of a summary, column blanks follow, so its later lines start under
        // its first.
        for (std::size_t end = summary.find('\n'); end != std::string_view::npos;
             end = summary.find('\n')) {
            text += summary.substr(0, end + 1);
            text.append(column, ' ');
            summary.remove_prefix(end + 1);
        }
        text += summary;
        text += '\n';
    }
    text += kOverviewAfter;
    return text;
}

}  // namespace

std::span<const CliCommandRow> cliCommands() {
    return kCommands;
}

const CliCommandRow* findCliCommand(std::string_view name) {
    // Compares each row's name with name; the first match is returned.
    const auto row = std::ranges::find(kCommands, name, &CliCommandRow::name);
    return row == std::end(kCommands) ? nullptr : row;
}

std::string cliHelpText(const std::string& topic) {
    const CliCommandRow* row = findCliCommand(topic);
    // An empty or unknown topic gives the overview, so help with no operand prints it.
    if (row == nullptr) {
        return overviewText();
    }
    return "Usage: tindlow " + usageOf(*row) + "\n\n" + std::string(row->help);
}

// Only ical answers true.
bool writesExactBytes(const CliRequest& request) {
    return request.command == CliCommand::Ical;
}

int refuseArguments(const std::string& error, std::ostream& err) {
    // Adds a pointer to the overview after the error and always returns kExitWrongArguments.
    err << "tindlow: " << error << "\nTry 'tindlow --help'.\n";
    return kExitWrongArguments;
}

int runCli(const CliRequest& request, CliSystem& system) {
    const auto row = std::ranges::find(kCommands, request.command, &CliCommandRow::command);
    // Every command has its row: only a request made by hand can miss one.
    return row == std::end(kCommands) ? kExitWrongArguments : row->run(request, system);
}

}  // namespace tindlow
