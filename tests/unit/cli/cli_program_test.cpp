// The command-line program over the example program directory and over small broken ones.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "cli_test_harness.h"
#include "golden/example_files.h"
#include "golden/golden_file.h"
#include "model/utf8_text.h"

namespace tindlow {
namespace {

// The text of a window export (UTF-16LE with byte order mark, CR LF) as the command line
// writes it: UTF-8 with the line ends of the text itself.
std::string exportText(const std::string& bytes) {
    // Skips the two byte order mark bytes, then joins each following byte pair low byte first into
    // one wide character, so "\xFF\xFE" "A\0" "\r\0" "\n\0" gives L"A\r\n". A last odd byte has no
    // partner and is left out by the loop bound.
    std::wstring text;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        text += static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) |
                                     (static_cast<unsigned char>(bytes[i + 1]) << 8));
    }
    // Drops a CR only when an LF follows it directly, so L"a\r\nb" becomes L"a\nb" while a lone CR
    // stays in the text.
    std::wstring lf;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!(text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n')) {
            lf += text[i];
        }
    }
    // Encodes as UTF-8, the form in which run.out carries the command line's text.
    return utf8FromWide(lf);
}

// Reads the golden file in binary mode so the byte order mark and the CR LF pairs reach exportText
// unchanged.
std::string goldenExport(const std::string& name) {
    std::ifstream in(golden::goldenDirectory() / name, std::ios::binary);
    return exportText(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

// A harness holding the example files under C:\P and a settings file whose Language line sets the
// language the window would use, English unless a test names another.
struct ExampleDirectory : CliHarness {
    explicit ExampleDirectory(const std::string& language = "English") {
        EXPECT_TRUE(addExampleFiles(files, L"C:\\P"));
        // The settings line ends in CR LF like the other files of the program directory.
        files.addFile(L"C:\\P\\_Settings\\Settings.txt", "Language = " + language + "\r\n");
    }
};

// The window's exports of the example directory at the golden moment, made by the command line.
TEST(CommandLine, WritesTheTextOfTheWindowsExports) {
    // The command's own arguments and the golden file name without its language prefix.
    struct Case {
        std::vector<std::string> arguments;
        std::string golden;
    };
    const Case cases[] = {
        {{"preview", "30"}, "future-30-days.txt"},
        {{"lookback", "30"}, "missed-30-days.txt"},
        {{"simulate", "03.02.2027"}, "date-simulation-03.02.2027.txt"},
        {{"report", "complete"}, "complete-dictionary.txt"},
        {{"report", "today"}, "todays-dictionary.txt"},
    };
    // Each golden export exists twice, with the prefix en- or de-.
    for (const std::string prefix : {"en", "de"}) {
        for (const Case& c : cases) {
            // The language once from the settings file, once from --lang over the other one.
            for (const bool byOption : {false, true}) {
                const bool german = prefix == "de";
                // Without the option, the settings file names the language under test. With it,
                // the settings name the other language, so only --lang can select the right one.
                // For example, prefix "de" with byOption gives an English settings file and the
                // arguments "--lang de".
                ExampleDirectory directory(german != byOption ? "German" : "English");
                std::vector<std::string> arguments;
                if (byOption) {
                    arguments = {"--lang", prefix};
                }
                // The command and its operands follow the global option.
                arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
                const CliRun run = directory.run(arguments);
                SCOPED_TRACE(prefix + " " + c.arguments[0] + (byOption ? " --lang" : ""));
                EXPECT_EQ(run.status, kExitDone) << run.err;
                EXPECT_EQ(run.err, "");
                // The golden text goes through exportText first, so the comparison ignores the
                // window's encoding and line ends.
                EXPECT_TRUE(golden::compareOutput(prefix + "-" + c.golden,
                                                  goldenExport(prefix + "-" + c.golden), run.out));
            }
        }
    }
}

// Beside a running window: nothing in the directory is created, written or deleted, not even the
// settings file the window would write or the outdated lines the window would drop.
TEST(CommandLine, LeavesTheProgramDirectoryAsItWas) {
    // Filled by hand rather than through ExampleDirectory so that ASSERT_TRUE can stop the test.
    CliHarness directory;
    ASSERT_TRUE(addExampleFiles(directory.files, L"C:\\P"));
    // An emitted reminder from 2020 whose key no event line has: a line the window would drop as
    // outdated.
    directory.files.addFile(L"C:\\P\\_EmittedReminders\\EmittedReminders.txt",
                            "[old-key]<@@@>01.01.2020 10:00:00<@@@>0x00000001<@@@>Old\r\n");
    // The file contents and the list of paths are both taken before any command. Together they
    // catch a file that is written, created or deleted.
    const auto before = directory.files.files();
    const auto paths = directory.files.paths();
    // Covers every read-only command, including check, next with a key of the example files, and
    // --help.
    const std::vector<std::vector<std::string>> commands = {
        {"preview"},
        {"lookback", "5"},
        {"simulate", "24.12.2026"},
        {"report", "complete"},
        {"report", "today"},
        {"check"},
        {"next", "[02.01.2026-18:00:00-300000001-400000001]"},
        {"--help"}};
    for (const auto& arguments : commands) {
        const CliRun run = directory.run(arguments);
        // Accepts any status up to kExitProblemsFound, so check may report problems without
        // failing the test.
        EXPECT_LE(run.status, kExitProblemsFound) << arguments[0] << run.err;
        EXPECT_EQ(directory.files.files(), before) << arguments[0];
        EXPECT_EQ(directory.files.paths(), paths) << arguments[0];
    }
}

// Each case pairs wrong arguments with a part of the error message that must appear on the error
// stream.
TEST(CommandLine, RefusesWrongArgumentsWithUsage) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // The --now cases reject a year-first date, 30 February, and 24:00:00 on 29.02.2100, a date
    // the Gregorian calendar lacks because 2100 is not a leap year. "1001" and "12a" fall outside
    // the accepted day counts for preview and ical alike.
    const Case cases[] = {
        {{}, "no command given"},
        {{"frobnicate"}, "no such command: frobnicate"},
        {{"--lang", "fr", "preview"}, "--lang takes en or de, not fr"},
        {{"--now", "2026-12-09 08:30:00", "preview"}, "--now takes a local time"},
        {{"--now", "30.02.2026 08:30:00", "preview"}, "--now takes a local time"},
        {{"--now", "29.02.2100 24:00:00", "preview"}, "--now takes a local time"},
        {{"--dir"}, "--dir needs a value"},
        {{"preview", "1001"}, "from 0 to 1000: 1001"},
        {{"preview", "12a"}, "from 0 to 1000: 12a"},
        {{"preview", "3", "4"}, "at most one number of days"},
        {{"preview", "--file"}, "--file needs a value"},
        {{"simulate"}, "simulate needs one date"},
        {{"next"}, "next needs one reminder key"},
        {{"report", "yesterday"}, "report needs 'complete' or 'today'"},
        {{"check", "now"}, "check takes no arguments"},
        {{"simulate", "--file", "x.csv", "01.01.2027"}, "unknown option for simulate: --file"},
        {{"preview", "--dir", "x"}, "unknown option for preview: --dir"},
        {{"ical", "1001"}, "from 0 to 1000: 1001"},
        {{"preview", "--alarms"}, "unknown option for preview: --alarms"},
    };
    for (const Case& c : cases) {
        // A fresh harness for each case, so no case sees the state of another.
        CliHarness cli;
        const CliRun run = cli.run(c.arguments);
        EXPECT_EQ(run.status, kExitWrongArguments) << c.error;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        // Every refusal ends with the pointer to the help and prints nothing on the standard
        // output.
        EXPECT_NE(run.err.find("Try 'tindlow --help'."), std::string::npos);
        EXPECT_EQ(run.out, "");
    }
}

// Every command must appear in the overview and answer each of the three ways of asking for its
// help.
TEST(CommandLine, HelpExplainsEveryCommand) {
    CliHarness cli;
    const CliRun overview = cli.run({"--help"});
    EXPECT_EQ(overview.status, kExitDone);
    for (const std::string command :
         {"preview", "lookback", "simulate", "next", "last", "report", "check", "help"}) {
        // In the overview a command is indented by two spaces and followed by a space.
        EXPECT_NE(overview.out.find("  " + command + " "), std::string::npos) << command;
        for (const auto& arguments : std::vector<std::vector<std::string>>{
                 {command, "--help"}, {"help", command}, {"--lang", "de", command, "-h"}}) {
            const CliRun help = cli.run(arguments);
            EXPECT_EQ(help.status, kExitDone);
            // rfind with position 0 only matches at the start, so this checks that the output
            // begins with the usage line.
            EXPECT_EQ(help.out.rfind("Usage: tindlow " + command, 0), 0u) << help.out;
        }
    }
    // Help for a name that is not a command counts as wrong arguments.
    EXPECT_EQ(cli.run({"help", "nothing"}).status, kExitWrongArguments);
}

// The overview lists the commands of the table in its order, each usage with its summary in one
// column, and the help of each is its usage line over its help text.
TEST(CommandLine, OverviewAndHelpShowEveryCommandOfTheTable) {
    CliHarness cli;
    const std::string overview = cli.run({"--help"}).out;
    // Starts just past the heading of the command list. The rows must follow in the order of
    // cliCommands().
    std::size_t at = overview.find("Commands:\n") + std::string("Commands:\n").size();
    std::size_t column = 0;
    for (const CliCommandRow& row : cliCommands()) {
        const std::string name(row.name);
        const std::string usage =
            row.operands.empty() ? name : name + " " + std::string(row.operands);
        SCOPED_TRACE(usage);
        // Compares usage.size() + 3 characters: the two-space indent, the usage, and at least one
        // space after it.
        ASSERT_EQ(overview.compare(at, usage.size() + 3, "  " + usage + " "), 0) << overview;
        // The summary starts at the first non-space after the usage. Its offset from the start of
        // the row is the summary column.
        const std::size_t summaryAt = overview.find_first_not_of(' ', at + 2 + usage.size());
        // The first row fixes the column and every later row must match it. If the summary of the
        // first row starts 30 characters into its line, each other summary must start 30
        // characters in as well.
        column = column == 0 ? summaryAt - at : column;
        EXPECT_EQ(summaryAt - at, column);
        std::string summary;
        // A summary that spans several lines gets each continuation line indented to the same
        // column.
        for (const char c : row.summary) {
            summary += c;
            if (c == '\n') {
                summary.append(column, ' ');
            }
        }
        ASSERT_EQ(overview.compare(summaryAt, summary.size() + 1, summary + "\n"), 0) << overview;
        // Moves past the summary and its newline to where the next row begins.
        at = summaryAt + summary.size() + 1;
        // The help of a command is exactly its usage line, a blank line and the help text of its
        // table row.
        EXPECT_EQ(cli.run({"help", name}).out,
                  "Usage: tindlow " + usage + "\n\n" + std::string(row.help));
    }
    // A blank line and the options heading follow the last command row directly.
    EXPECT_EQ(overview.compare(at, 10, "\nOptions ("), 0);
}

TEST(CommandLine, NextAndLastTakeTheKeyInEveryFormAUserHasAtHand) {
    const std::string key =
        "[02.01.2026-18:00:00-300000001-400000001]";  // weekly, Wednesdays 18:00
    const std::string line =
        "01) Event: Plants Water the plants [Input Date: 07.01.2026] [Trigger Date: 09.12.2026 "
        "18:00:00] [File: C:\\P\\_PeriodicEvents\\Duties.csv] [Line: 2] [Key: " +
        key + "]";
    // The bracketed key, the key with its first and last characters cut off, and a whole output
    // line that carries the key inside [Key: ...].
    for (const std::string& typed : {key, key.substr(1, key.size() - 2), line}) {
        ExampleDirectory directory;
        // --now is Thursday 10.12.2026 08:00, so the weekly Wednesday event comes next on
        // 16.12.2026 18:00 and last came on 09.12.2026 18:00.
        const CliRun next = directory.run({"--now", "10.12.2026 08:00:00", "next", typed});
        EXPECT_EQ(next.status, kExitDone) << next.err;
        EXPECT_NE(next.out.find("[Trigger Date: 16.12.2026 18:00:00]"), std::string::npos)
            << next.out;
        // The output names the key in brackets whatever form was typed.
        EXPECT_NE(next.out.find("[Key: " + key + "]\n"), std::string::npos) << next.out;
        const CliRun last = directory.run({"--now", "10.12.2026 08:00:00", "last", typed});
        EXPECT_NE(last.out.find("[Trigger Date: 09.12.2026 18:00:00]"), std::string::npos)
            << last.out;
    }

    ExampleDirectory directory;
    // A well-formed key that no event line has ends with its own status.
    const CliRun unknown = directory.run({"next", "[01.01.2000-00:00:00-111111111-222222222]"});
    EXPECT_EQ(unknown.status, kExitUnknownKey);
    EXPECT_NE(unknown.err.find("no event line has the reminder key"), std::string::npos);
}

// A single event dated 01.03.2025 at 0,5 of a day lies in the past: it has no next event, but its
// last event was at 12:00.
TEST(CommandLine, AnEventThatNeverComesAgainIsNoNextEvent) {
    CliHarness cli;
    cli.files.addFile(L"C:\\P\\_SingleEvents\\Once.csv",
                      "Title;Text;Date;Time;Pre;Repeat;Interval;Key;Row\r\n"
                      "Once;done;01.03.2025;0,5;60;1;;[k-1];2\r\n");
    // No next event gives kExitNoEvent and a message on the error stream.
    const CliRun next = cli.run({"next", "[k-1]"});
    EXPECT_EQ(next.status, kExitNoEvent);
    EXPECT_NE(next.err.find("the next/last event could not be determined"), std::string::npos)
        << next.err;
    // The key is typed without brackets, and --lang de gives the German label "Trigger Datum".
    const CliRun last = cli.run({"--lang", "de", "last", "k-1"});
    EXPECT_EQ(last.status, kExitDone) << last.err;
    EXPECT_NE(last.out.find("[Trigger Datum: 01.03.2025 12:00:00]"), std::string::npos) << last.out;
}

// The date simulation keeps only the lines of the day while the files are read; a later line of
// a key still replaces the earlier one, whether or not either falls on the day, and the lines
// come in key order.
TEST(CommandLine, SimulatedDateTakesTheLaterLineOfAKey) {
    // Traced through the files: [a]'s later line is on 25.12, so neither A is shown. [b]'s later
    // line moves it onto 24.12, so B later is shown. Both [c] lines fall on the day, and the later
    // one wins. [d] has only one line. The expectation has the _PeriodicEvents lines replace those
    // of _SingleEvents.
    CliHarness cli;
    const std::string header =
        "What;Text;Date;Time;Pretrigger [min];Repeat;Interval;Reminder key;Row\r\n";
    cli.files.addFile(L"C:\\P\\_SingleEvents\\One.csv",
                      header +
                          "C first;;24.12.2026;0,5;0;0;;[c];2\r\n"
                          "A first;;24.12.2026;0,5;0;0;;[a];3\r\n"
                          "B first;;23.12.2026;0,5;0;0;;[b];4\r\n"
                          "D only;;24.12.2026;0,5;0;0;;[d];5\r\n");
    cli.files.addFile(L"C:\\P\\_PeriodicEvents\\Two.csv",
                      header +
                          "A later;;25.12.2026;0,5;0;0;;[a];2\r\n"
                          "B later;;24.12.2026;0,5;0;0;;[b];3\r\n"
                          "C later;;24.12.2026;0,5;0;0;;[c];4\r\n");
    const CliRun run = cli.run({"simulate", "24.12.2026"});
    EXPECT_EQ(run.status, kExitDone) << run.err;
    // Collects the titles found in the output in this fixed order, joined with ", ", so the result
    // shows which titles are present, not their order.
    std::string titles;
    for (const char* title :
         {"A first", "A later", "B first", "B later", "C first", "C later", "D only"}) {
        if (run.out.find(title) != std::string::npos) {
            titles += std::string(titles.empty() ? "" : ", ") + title;
        }
    }
    EXPECT_EQ(titles, "B later, C later, D only");
    // The output lists the lines in order of their keys b, c, d, not in the order they were read.
    EXPECT_LT(run.out.find("B later"), run.out.find("C later"));
    EXPECT_LT(run.out.find("C later"), run.out.find("D only"));
}

// Of what the window tells in boxes, the note counts the boxes of single lines, a date no
// calendar has among them; keys used twice are left to 'tindlow check', whose lines name both.
TEST(CommandLine, LoadingNoteCountsTheBoxesOfLinesNotTheKeysUsedTwice) {
    // Key [x] has day 62, which no month has. Key [r] is used twice. The note must count one
    // problem only.
    CliHarness cli;
    cli.files.addFile(L"C:\\P\\_PeriodicEvents\\Rent.csv",
                      "What;Text;Date;Time;Pretrigger [min];Repeat;Interval;Reminder key;Row\r\n"
                      "Rent;;62.01.2026;0,5;0;0;30;[x];2\r\n"
                      "A;;01.01.2026;0,5;0;0;;[r];3\r\n"
                      "B;;01.02.2026;0,5;0;0;;[r];4\r\n");
    // Preview, report and simulate all print the same note and still end with kExitDone.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"preview", "3"}, std::vector<std::string>{"report", "complete"},
          std::vector<std::string>{"simulate", "03.03.2026"}}) {
        SCOPED_TRACE(arguments.front());
        const CliRun run = cli.run(arguments);
        EXPECT_EQ(run.status, kExitDone);
        EXPECT_EQ(run.err,
                  "tindlow: the event files have 1 problem(s) the window would show in boxes; "
                  "'tindlow check' lists them\n");
    }
}

// Rent, monthly on the 31st (interval 30) at 09:00 from 31.10.2026.
struct RentDirectory : CliHarness {
    // A time of 0,375 of a day is 9 hours, which gives the 09:00 of every expected trigger.
    RentDirectory() {
        files.addFile(L"C:\\P\\_PeriodicEvents\\Rent.csv",
                      "What;Text;Date;Time;Pretrigger [min];Repeat;Interval;Reminder key;Row\r\n"
                      "Rent;Pay the rent;31.10.2026;0,375;0;0;30;[rent];2\r\n");
    }
};

// In a month without a 31st the monthly event falls on the first days of the next month, and
// every command finds it there.
TEST(CommandLine, AMonthlyEventOnThe31stIsFoundInMonthsWithoutOne) {
    // Traced: 31 November runs over to 01.12, and 31 February 2027 runs over by three days onto
    // 03.03 because February has 28 days. 31 April becomes 01.05. The run-over days 02.12 and
    // 01.03 have no event. Asked on 01.12 at 08:00 or at 20:00, next and last both give that day's
    // event, passed or not.
    const struct {
        std::vector<std::string> arguments;
        std::string expected;  // the trigger dates of the output, in its order
    } kCases[] = {
        {{"simulate", "01.12.2026"}, "01.12.2026 09:00:00"},
        {{"simulate", "02.12.2026"}, ""},
        {{"simulate", "31.12.2026"}, "31.12.2026 09:00:00"},
        {{"simulate", "01.03.2027"}, ""},
        {{"simulate", "03.03.2027"}, "03.03.2027 09:00:00"},
        {{"--now", "25.11.2026 08:00:00", "next", "[rent]"}, "01.12.2026 09:00:00"},
        {{"--now", "01.12.2026 20:00:00", "next", "[rent]"}, "01.12.2026 09:00:00"},
        {{"--now", "02.12.2026 08:00:00", "next", "[rent]"}, "31.12.2026 09:00:00"},
        {{"--now", "15.12.2026 08:00:00", "last", "[rent]"}, "01.12.2026 09:00:00"},
        {{"--now", "01.02.2027 08:00:00", "next", "[rent]"}, "03.03.2027 09:00:00"},
        {{"--now", "30.03.2027 08:00:00", "last", "[rent]"}, "03.03.2027 09:00:00"},
        {{"--now", "01.12.2026 08:00:00", "last", "[rent]"}, "01.12.2026 09:00:00"},
        {{"--now", "25.10.2026 08:00:00", "preview", "200"},
         "31.10.2026 09:00:00 01.12.2026 09:00:00 31.12.2026 09:00:00 31.01.2027 09:00:00 "
         "03.03.2027 09:00:00 31.03.2027 09:00:00 01.05.2027 09:00:00"},
        {{"--now", "13.05.2027 08:00:00", "lookback", "200"},
         "01.05.2027 09:00:00 31.03.2027 09:00:00 03.03.2027 09:00:00 31.01.2027 09:00:00 "
         "31.12.2026 09:00:00 01.12.2026 09:00:00 31.10.2026 09:00:00"},
    };
    for (const auto& c : kCases) {
        std::string command;
        for (const std::string& argument : c.arguments) {
            command += argument + " ";
        }
        SCOPED_TRACE(command);
        RentDirectory cli;
        const CliRun run = cli.run(c.arguments);
        EXPECT_EQ(run.status, kExitDone) << run.err;
        std::string dates;
        // Gathers every trigger date in output order, separated by spaces.
        for (auto at = run.out.find("[Trigger Date: "); at != std::string::npos;
             at = run.out.find("[Trigger Date: ", at + 1)) {
            if (!dates.empty()) {
                dates += ' ';
            }
            // 15 is the length of "[Trigger Date: " and 19 that of "dd.mm.yyyy hh:mm:ss".
            dates.append(run.out, at + 15, 19);
        }
        EXPECT_EQ(dates, c.expected) << run.out;
    }

    // From the day that ran over the entry is among today's, with that day's event, until its
    // post-event period of 72 hours and the day it ends in are over.
    const struct {
        const char* now;
        bool today;
    } kDays[] = {
        {"30.11.2026 08:00:00", false}, {"01.12.2026 08:00:00", true},
        {"02.12.2026 08:00:00", true},  {"04.12.2026 23:00:00", true},
        {"05.12.2026 08:00:00", false},
    };
    // Traced: the 01.12 09:00 event plus 72 hours ends on 04.12 at 09:00. The entry stays among
    // today's through the rest of 04.12, so it is there at 04.12 23:00 and gone on 05.12.
    for (const auto& d : kDays) {
        SCOPED_TRACE(d.now);
        RentDirectory cli;
        const CliRun run = cli.run({"--now", d.now, "report", "today"});
        EXPECT_EQ(run.status, kExitDone) << run.err;
        // Compares whether the entry's dictionary line is present with the expected flag.
        EXPECT_EQ(run.out.find("Dictionary Key: [rent]") != std::string::npos, d.today) << run.out;
        if (d.today) {
            const auto at = run.out.find("nextEventTimeSec: ");
            ASSERT_NE(at, std::string::npos) << run.out;
            // The 23 characters are "[=>", a 19-character time and "]". The stored next event is
            // the 01.12 event on each of these days.
            EXPECT_EQ(run.out.substr(run.out.find("[=>", at), 23), "[=>01.12.2026 09:00:00]");
        }
    }
}

TEST(CommandLine, FileOptionNamesOneEventFile) {
    struct Case {
        std::string file;
        int status;
        std::string expected;  // in the output, or in the error
    };
    // The name may carry a folder, a differing case, a full path or a "./" prefix. Same.csv exists
    // in two folders and is ambiguous. "ties.csv" ends Duties.csv but is no match. Empty.csv has a
    // header only and gives the heading with no events.
    const Case cases[] = {
        {"Duties.csv", kExitDone, "Duties.csv] [Line: 2]"},
        {"_PeriodicEvents/duties.CSV", kExitDone, "Duties.csv] [Line: 2]"},
        {"C:\\P\\_PeriodicEvents\\Duties.csv", kExitDone, "Duties.csv] [Line: 2]"},
        {"./Duties.csv", kExitDone, "Duties.csv] [Line: 2]"},
        {"Same.csv", kExitWrongArguments, "several event files are named Same.csv"},
        {"ties.csv", kExitWrongArguments, "no event file of the program directory is named"},
        {"Empty.csv", kExitDone, "Event Preview 30 days:\n"},
    };
    for (const Case& c : cases) {
        ExampleDirectory directory;
        // Added for every case so that the ambiguity of Same.csv and the header-only file are
        // always present.
        directory.files.addFile(L"C:\\P\\_SingleEvents\\Same.csv", "");
        directory.files.addFile(L"C:\\P\\_PeriodicEvents\\Same.csv", "");
        directory.files.addFile(L"C:\\P\\_PeriodicEvents\\Empty.csv", "header only\r\n");
        const CliRun run = directory.run({"preview", "30", "--file", c.file});
        EXPECT_EQ(run.status, c.status) << c.file << run.err;
        EXPECT_NE((c.status == kExitDone ? run.out : run.err).find(c.expected), std::string::npos)
            << c.file << "\n"
            << run.out << run.err;
        if (c.status == kExitDone) {
            // Only the named file is read, so lines of Birthdays.csv never appear.
            EXPECT_EQ(run.out.find("Birthdays.csv"), std::string::npos) << c.file;
        }
    }
}

TEST(CommandLine, CalendarExportSaysWhatItLeftOut) {
    ExampleDirectory directory;
    // Makes local time differ from universal time, so the test can tell a DTSTAMP with Z from a
    // DTSTART in local time without Z.
    directory.clock.setUtcOffsetMinutes(60);  // the stamp of writing is in universal time
    directory.files.addFile(
        L"C:\\P\\_SingleEvents\\Later.csv",
        "What;Text;Date;Time;Pretrigger [min];Repeat;Interval;Reminder key;Row\r\n"
        "Far;;01.01.2030;0,5;0;0;;[far];2\r\n"
        "Soon;;11.12.2026;0,5;0;0;;[soon];3\r\n");
    const CliRun run =
        directory.run({"--now", "09.12.2026 10:00:00", "ical", "30", "--file", "Later.csv"});
    EXPECT_EQ(run.status, kExitDone) << run.err;
    EXPECT_EQ(run.out.rfind("BEGIN:VCALENDAR\r\n", 0), 0U);
    // The brackets of the key are percent-encoded in the UID. "Soon" at 0,5 of 11.12.2026 starts
    // at 12:00 local time.
    EXPECT_NE(run.out.find("UID:tindlow-%5Bsoon%5D\r\nDTSTAMP:20261209T073000Z\r\n"
                           "DTSTART:20261211T120000\r\n"),
              std::string::npos)
        << run.out;
    // Far lies in 2030, beyond the 30 days. It is left out of the calendar, and the error stream
    // counts it.
    EXPECT_EQ(run.out.find("[far]"), std::string::npos);
    EXPECT_EQ(run.err,
              "tindlow: 1 event line(s) with no event from 09.12.2026 through 08.01.2027 left "
              "out\n");
}

TEST(CommandLine, OnlyTheCalendarExportIsWrittenByteForByte) {
    // Only the row named ical may report exact bytes. Each request carries nothing but the
    // command.
    for (const CliCommandRow& row : cliCommands()) {
        CliRequest request;
        request.command = row.command;
        EXPECT_EQ(writesExactBytes(request), row.name == "ical") << row.name;
    }
}

TEST(CommandLine, MissingDirectoryAndUnreadableInitializationFileEndWithTheirOwnStatus) {
    // The directory of the harness is removed, so preview and check both end with
    // kExitNoDirectory.
    CliHarness missing(L"C:\\Nowhere");
    missing.files.removeTree(L"C:\\Nowhere");
    EXPECT_EQ(missing.run({"preview"}).status, kExitNoDirectory);
    EXPECT_EQ(missing.run({"check"}).status, kExitNoDirectory);

    ExampleDirectory locked;
    // A locked initialization file ends the run with its own status and names the file in the
    // message.
    locked.files.lock(L"C:\\P\\_IniFile\\IniFile.csv");
    const CliRun run = locked.run({"preview"});
    EXPECT_EQ(run.status, kExitIniFileUnreadable);
    EXPECT_NE(run.err.find("IniFile.csv cannot be read"), std::string::npos) << run.err;
}

TEST(CommandLine, AnOutputThatCannotBeWrittenIsNoSuccess) {
    ExampleDirectory directory;
    std::ostringstream out;
    // The badbit makes every write to the output fail.
    out.setstate(std::ios::badbit);
    std::ostringstream err;
    ReadOnlyFileSystem files(directory.files);
    // runCli is called directly with the harness's files wrapped in ReadOnlyFileSystem, its clock,
    // and the failing stream.
    CliSystem system{files, directory.clock, out, err};
    CliRequest request;
    request.command = CliCommand::Preview;
    // A preview whose output cannot be written ends with kExitOutputFailed, not with success.
    EXPECT_EQ(runCli(request, system), kExitOutputFailed);
    EXPECT_NE(err.str().find("the output could not be written"), std::string::npos);
}

TEST(Utf8Text, RoundTripsAndReplacesWhatIsNoCharacter) {
    // Covers two-byte, three-byte and four-byte UTF-8 characters next to ASCII. U+1F514 lies
    // beyond U+FFFF.
    const std::wstring text = L"J\u00f6rg \u20ac \U0001F514 ;[]";
    EXPECT_EQ(wideFromUtf8(utf8FromWide(text)), text);
    // By UTF-8, ö is C3 B6, € is E2 82 AC and U+1F514 is F0 9F 94 94.
    EXPECT_EQ(utf8FromWide(text), "J\xC3\xB6rg \xE2\x82\xAC \xF0\x9F\x94\x94 ;[]");
    // Runs of ASCII of every length around the characters that are not.
    EXPECT_EQ(utf8FromWide(L"abcdefg\u00e9hijk\u20acl\u00e9abcd"),
              "abcdefg\xC3\xA9hijk\xE2\x82\xAC"
              "l\xC3\xA9"
              "abcd");
    struct Case {
        std::string bytes;
        std::wstring text;
    };
    // The string literals are split so that a following hex letter such as "b" is not read into
    // the \x escape. Each byte that cannot start or continue a valid character gives its own
    // U+FFFD, so an overlong pair gives two and a surrogate three.
    const Case cases[] = {
        {"a\xFF"
         "b",
         L"a\uFFFDb"},                                      // no lead byte
        {"\xC3", L"\uFFFD"},                                // cut short
        {"\xC0\xAF", L"\uFFFD\uFFFD"},                      // overlong
        {"\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wideFromUtf8(c.bytes), c.text) << c.bytes;
    }
}

}  // namespace
}  // namespace tindlow
