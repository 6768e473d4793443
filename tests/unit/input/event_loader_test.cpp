/*
 * Exercises loadEventFiles and listFiles against an EventInputHarness whose fake file system, log,
 * message boxes and dictionaries record what a loading does. Each test puts files into the fake
 * directories and runs one loading of the single and periodic event directories, sometimes with a
 * network path. It then checks the log lines, the file lists, the complete and today's
 * dictionaries and the boxes shown. The fixture keeps one harness, one NetworkPathState and one
 * EventFileLists across calls to load, so a second call acts as a reload. Tests that need a first
 * loading to compare with build a fresh harness of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "input/event_input.h"
#include "input/event_input_harness.h"
#include "input/event_line.h"
#include "model/same_entry.h"

namespace tindlow {
namespace {

// Directory paths end in a backslash so that a file name can be appended directly, as in kSingle +
// L"a.csv"; kNetwork is a UNC share path.
const std::wstring kSingle = L"C:\\P\\_SingleEvents\\";
const std::wstring kPeriodic = L"C:\\P\\_PeriodicEvents\\";
const std::wstring kNetwork = L"\\\\Server\\Share\\Events\\";

// Builds a header line and one data line, both ending in CR LF. The title goes in the first column
// and the key in the eighth, with date 01.01.2025, time 0,5, interval 365 and row number 2, so the
// file loads as one entry under that key.
std::string eventFile(const std::string& title, const std::string& key) {
    return "Title;Text;Date;Time;Pretrigger;Repeat;Interval;Key;Row\r\n" + title +
           ";;01.01.2025;0,5;0;0;365;" + key + ";2\r\n";
}

// The log line expected for a directory that yields no event files; the first test shows it is
// written the same for an empty directory and for one that does not exist.
std::wstring noFilesLine(const std::wstring& directory) {
    return L"Trying to read from " + directory + L". No files were found there.";
}

class EventLoaderTest : public testing::Test {
  protected:
    // Loads into the fixture's harness and keeps networkPathState and lists from call to call, so
    // calling it twice in one test is a reload; an empty networkPath leaves the network directory
    // out.
    void load(const std::wstring& networkPath = L"") {
        loadEventFiles(h.input, kSingle, kPeriodic, networkPath, networkPathState, lists);
    }
    // Collects the paths of the files read, in log order, from the log lines of the form "Reading
    // <path>:".
    std::vector<std::wstring> filesRead() const {
        std::vector<std::wstring> paths;
        for (const std::wstring& line : h.log.lines) {
            if (line.starts_with(L"Reading ")) {
                // Drops the eight characters of "Reading " and the final colon: "Reading
                // C:\P\a.csv:" gives C:\P\a.csv.
                paths.push_back(line.substr(8, line.size() - 9));
            }
        }
        return paths;
    }

    EventInputHarness h;
    NetworkPathState networkPathState = NetworkPathState::None;
    EventFileLists lists;
};

// A loading first empties the complete and skipped dictionaries, even when it then finds nothing.
// Each event directory without files adds its noFilesLine and a dash line, and with no network
// path the state stays None.
TEST_F(EventLoaderTest, EmptyOrMissingDirectoriesLeaveEmptyDictionaries) {
    ReminderEntry old;
    old.setText(EntryText::Key, L"[old]");
    h.complete.store(old);
    h.skipped.add(L"[old skipped]", nullptr, L"2");
    h.files.addDirectory(kSingle);  // _PeriodicEvents does not exist at all
    load();
    EXPECT_EQ(h.log.lines, (std::vector<std::wstring>{noFilesLine(kSingle), h.dash(),
                                                      noFilesLine(kPeriodic), h.dash()}));
    EXPECT_TRUE(h.complete.empty());
    EXPECT_EQ(h.skipped.size(), 0u);
    EXPECT_TRUE(h.today().empty());
    EXPECT_EQ(networkPathState, NetworkPathState::None);
}

// Only names ending in lower-case ".csv" with at least one character before it are read. ".CSV", a
// bare ".csv", ".csv.bak", other extensions and a file inside a subdirectory named Archive.csv are
// all passed over.
TEST_F(EventLoaderTest, ReadsOnlyFilesEndingInLowerCaseCsv) {
    h.files.addFile(kSingle + L"Birthdays.CSV", eventFile("B", "[upper]"));
    h.files.addFile(kSingle + L".csv", eventFile("D", "[dot]"));
    h.files.addFile(kSingle + L"notes.txt", eventFile("N", "[txt]"));
    h.files.addFile(kSingle + L"a.csv.bak", eventFile("K", "[bak]"));
    h.files.addFile(kSingle + L"Archive.csv\\inner.csv", eventFile("I", "[inner]"));
    h.files.addFile(kSingle + L"a.csv", eventFile("A", "[a]"));
    load();
    // The lists hold bare names without their directory, while the log shows the full path.
    EXPECT_EQ(lists.singleEvents, std::vector<std::wstring>{L"a.csv"});
    EXPECT_EQ(filesRead(), std::vector<std::wstring>{kSingle + L"a.csv"});
    ASSERT_EQ(h.complete.size(), 1u);
    EXPECT_NE(h.complete.find(L"[a]"), nullptr);
}

// listFiles returns the number of names it found and replaces the list it is given. The extension
// is matched with its case, and a directory whose name ends in the extension is never listed.
TEST_F(EventLoaderTest, ListFilesQualifiesByExtension) {
    for (const wchar_t* name : {L"Birthdays.CSV", L".csv", L"a.csv", L"notes.txt", L"abcd"}) {
        h.files.addFile(kSingle + name);
    }
    h.files.addDirectory(kSingle + L"Archive.csv");
    const struct {
        const wchar_t* extension;
        std::vector<std::wstring> names;
    } kCases[] = {
        {L".csv", {L"a.csv"}},
        {L".CSV", {L"Birthdays.CSV"}},
        {L".txt", {L"notes.txt"}},
        // ".*" takes every file name longer than four characters.
        {L".*", {L"a.csv", L"Birthdays.CSV", L"notes.txt"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << '"' << c.extension << '"');
        // Each call starts from a list holding "stale", so an equal result shows the list is
        // replaced, not appended to.
        std::vector<std::wstring> names = {L"stale"};
        EXPECT_EQ(listFiles(h.files, kSingle, c.extension, names),
                  static_cast<int>(c.names.size()));
        EXPECT_EQ(names, c.names);
    }
    std::vector<std::wstring> names = {L"stale"};
    // A directory that does not exist gives zero and an empty list.
    EXPECT_EQ(listFiles(h.files, L"C:\\P\\Missing\\", L".*", names), 0);
    EXPECT_TRUE(names.empty());
}

// Seven periodic files all carry the key [dup]. Whatever order the fake file system lists them in,
// the list comes out in the order of sorted, and the entry kept is that of sorted.back(), the file
// read last.
TEST_F(EventLoaderTest, ReadsNamesInCaseInsensitiveOrderWhateverTheListingOrder) {
    // The later line of a duplicate key wins, so the order decides what is loaded. Upper-case
    // folding puts "_" after the letters, as NTFS does.
    const std::vector<std::wstring> sorted = {L"Alpha.csv",        L"alpha2.csv", L"a_x.csv",
                                              L"beta.csv",         L"Zeta.csv",   L"\u00e4rger.csv",
                                              L"\u00c9t\u00e9.csv"};
    // The same names listed in sorted order, in reverse and shuffled.
    const std::vector<std::vector<std::wstring>> listingOrders = {
        sorted,
        {sorted.rbegin(), sorted.rend()},
        {L"beta.csv", L"\u00c9t\u00e9.csv", L"Alpha.csv", L"Zeta.csv", L"a_x.csv",
         L"\u00e4rger.csv", L"alpha2.csv"},
    };
    for (const auto& order : listingOrders) {
        SCOPED_TRACE(testing::Message() << "first listed: " << order.front());
        // A fresh harness per order, so no entry of the previous loading can stay under [dup].
        EventInputHarness fresh;
        for (const std::wstring& name : order) {
            // The title is the file name without its four-character extension, so the entry kept
            // tells which file was read last.
            fresh.files.addFile(kPeriodic + name,
                                eventFile(std::string(name.begin(), name.end() - 4), "[dup]"));
        }
        EventFileLists freshLists;
        NetworkPathState state = NetworkPathState::None;
        loadEventFiles(fresh.input, kSingle, kPeriodic, L"", state, freshLists);
        EXPECT_EQ(freshLists.periodicEvents, sorted);
        ASSERT_NE(fresh.complete.find(L"[dup]"), nullptr);
        EXPECT_EQ(fresh.complete.find(L"[dup]")->sFile(), kPeriodic + sorted.back());
    }
}

// The single events directory is read before the periodic one, as the order of filesRead shows, so
// for a shared key the periodic line replaces the single one.
TEST_F(EventLoaderTest, PeriodicEventsWinOverSingleEventsForTheSameKey) {
    h.files.addFile(kPeriodic + L"Periodic.csv", eventFile("Periodic", "[same]"));
    h.files.addFile(kSingle + L"Single.csv", eventFile("Single", "[same]"));
    load();
    EXPECT_EQ(filesRead(),
              (std::vector<std::wstring>{kSingle + L"Single.csv", kPeriodic + L"Periodic.csv"}));
    ASSERT_NE(h.complete.find(L"[same]"), nullptr);
    EXPECT_EQ(h.complete.find(L"[same]")->sWhat(), L"Periodic");
}

// A copied spreadsheet row keeps its key: of the lines that share one, the line read last is
// used, and every loading says which lines were dropped, one log line each, and all of them in
// one box.
TEST_F(EventLoaderTest, TellsEachLineAKeyUsedAgainDropped) {
    const std::string header = "Title;Text;Date;Time;Pretrigger;Repeat;Interval;Key;Row\r\n";
    const std::wstring single = kSingle + L"Single.csv";
    const std::wstring periodic = kPeriodic + L"Periodic.csv";
    // One case per language: the log lines and the box text expected for the two dropped lines of
    // [k1].
    const struct {
        const TextTables& texts;
        std::vector<std::wstring> logLines;
        std::wstring box;
    } kCases[] = {
        {englishTables(),
         {L"The reminder key [k1] is used by more than one line: line 2 of " + single +
              L" (workbook row 2) is dropped, line 2 of " + periodic +
              L" is used. Please give the copied row a new key.",
          L"The reminder key [k1] is used by more than one line: line 4 of " + single +
              L" (workbook row 4) is dropped, line 2 of " + periodic +
              L" is used. Please give the copied row a new key."},
         L"These reminder keys are used by more than one line; of each, only the line read last "
         L"is used, the others are dropped:\n[k1]: line 2 of " +
             single + L" (workbook row 2) is dropped, line 2 of " + periodic +
             L" is used.\n[k1]: line 4 of " + single + L" (workbook row 4) is dropped, line 2 of " +
             periodic + L" is used.\nPlease give the copied row a new key."},
        {germanTables(),
         {L"Der Reminder-Schl\u00fcssel [k1] wird von mehr als einer Zeile verwendet: Zeile 2 in " +
              single + L" (Arbeitsmappen-Zeile 2) wird verworfen, Zeile 2 in " + periodic +
              L" wird verwendet. Bitte geben Sie der kopierten Zeile einen neuen Schl\u00fcssel.",
          L"Der Reminder-Schl\u00fcssel [k1] wird von mehr als einer Zeile verwendet: Zeile 4 in " +
              single + L" (Arbeitsmappen-Zeile 4) wird verworfen, Zeile 2 in " + periodic +
              L" wird verwendet. Bitte geben Sie der kopierten Zeile einen neuen Schl\u00fcssel."},
         L"Diese Reminder-Schl\u00fcssel werden von mehr als einer Zeile verwendet; von jedem gilt "
         L"nur die zuletzt gelesene Zeile, die anderen werden verworfen:\n[k1]: Zeile 2 in " +
             single + L" (Arbeitsmappen-Zeile 2) wird verworfen, Zeile 2 in " + periodic +
             L" wird verwendet.\n[k1]: Zeile 4 in " + single +
             L" (Arbeitsmappen-Zeile 4) wird verworfen, Zeile 2 in " + periodic +
             L" wird verwendet.\nBitte geben Sie der kopierten Zeile einen neuen Schl\u00fcssel."},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.texts.messages[Message::Reading]);
        EventInputHarness fresh;
        // Built by hand so that the case's text tables are used; it is wired to the fresh
        // harness's files, log, error boxes and dictionaries and to its skipped dictionary.
        EventInput input{fresh.files, fresh.log, fresh.errorBoxes, c.texts, fresh.complete,
                         259200.0,    1,         fresh.dash(),     nullptr, &fresh.skipped};
        // The periodic events are read after the single ones; the line used has no row number.
        fresh.files.addFile(single, header +
                                        "A;;01.01.2025;0,5;0;0;365;[k1];2\r\n"
                                        "B;;01.01.2025;0,5;0;0;365;[k2];3\r\n"
                                        "C;;01.01.2025;0,5;0;0;365;[k1];4\r\n");
        fresh.files.addFile(periodic, header + "D;;01.01.2025;0,5;0;0;365;[k1];\r\n");
        EventFileLists freshLists;
        NetworkPathState state = NetworkPathState::None;
        loadEventFiles(input, kSingle, kPeriodic, L"", state, freshLists);

        ASSERT_NE(fresh.complete.find(L"[k1]"), nullptr);
        EXPECT_EQ(fresh.complete.find(L"[k1]")->sWhat(), L"D");
        // Two keys remain: [k1] from the periodic file, and [k2].
        EXPECT_EQ(fresh.complete.size(), 2u);
        // After the reading of the last file, and closed by a dash line of their own.
        std::vector<std::wstring> tail = c.logLines;
        tail.insert(tail.begin(), fresh.dash());
        tail.push_back(fresh.dash());
        // Checked first so the iterator arithmetic below cannot reach before the start of the log.
        ASSERT_GE(fresh.log.lines.size(), tail.size());
        EXPECT_EQ(std::vector<std::wstring>(
                      fresh.log.lines.end() - static_cast<std::ptrdiff_t>(tail.size()),
                      fresh.log.lines.end()),
                  tail);
        // Both dropped lines share one box, and showing it counts one against the run's box
        // budget.
        ASSERT_EQ(fresh.boxes.shown.size(), 1u);
        EXPECT_EQ(fresh.boxes.shown[0].text, c.box);
        EXPECT_EQ(fresh.boxCounter, 1);
    }
}

// Twelve keys each appear on two lines of one file, so twelve lines are dropped. Each dropped line
// gets a log line, while the box names only the first ten and counts the other two.
TEST_F(EventLoaderTest, OneBoxListsTheFirstTenDroppedLinesAndCountsTheRest) {
    std::string lines = "Title;Text;Date;Time;Pretrigger;Repeat;Interval;Key;Row\r\n";
    for (int copy = 0; copy < 2; ++copy) {
        for (int i = 0; i < 12; ++i) {
            // The Row column is empty, so the reports name no workbook rows.
            lines += "T;;01.01.2025;0,5;0;0;365;[k" + std::to_string(i) + "];\r\n";
        }
    }
    h.files.addFile(kSingle + L"Copies.csv", lines);
    load();
    EXPECT_EQ(std::count_if(h.log.lines.begin(), h.log.lines.end(),
                            [](const std::wstring& line) {
                                return line.starts_with(L"The reminder key [k");
                            }),
              12);
    ASSERT_EQ(h.boxes.shown.size(), 1u);
    const std::wstring& box = h.boxes.shown[0].text;
    std::vector<std::wstring> listed;
    // Pulls each listed key out of the box text. Here at points to the line feed before the key,
    // and the length up to the next ']' takes the key whole: "\n[k3]:" gives [k3].
    for (std::size_t at = box.find(L"\n[k"); at != std::wstring::npos;
         at = box.find(L"\n[k", at + 1)) {
        listed.push_back(box.substr(at + 1, box.find(L']', at) - at));
    }
    EXPECT_EQ(listed, (std::vector<std::wstring>{L"[k0]", L"[k1]", L"[k2]", L"[k3]", L"[k4]",
                                                 L"[k5]", L"[k6]", L"[k7]", L"[k8]", L"[k9]"}));
    EXPECT_TRUE(
        box.ends_with(L" is used.\n... and 2 more; the listbox names them all.\n"
                      L"Please give the copied row a new key."))
        << std::string(box.begin(), box.end());

    // The box counts against the error boxes of the run; the log lines come all the same.
    EventInputHarness spent;
    // A harness whose box budget is already used up.
    spent.boxCounter = ErrorBoxes::kShownPerRun;
    spent.files.addFile(kSingle + L"Copies.csv", lines);
    EventFileLists spentLists;
    NetworkPathState state = NetworkPathState::None;
    loadEventFiles(spent.input, kSingle, kPeriodic, L"", state, spentLists);
    EXPECT_TRUE(spent.boxes.shown.empty());
    // The same file gives the same log as the first loading, whether or not the box can be shown.
    EXPECT_EQ(spent.log.lines, h.log.lines);
}

// With no key used twice, nothing is told. With tellsDuplicateKeys false, the later line still
// replaces the earlier one, but no box is shown and no report line is logged.
TEST_F(EventLoaderTest, NothingIsToldWithoutAKeyUsedTwiceOrWhenTheLoadingLeavesThemToOthers) {
    const std::string header = "Title;Text;Date;Time;Pretrigger;Repeat;Interval;Key;Row\r\n";
    const std::string twice = header +
                              "A;;01.01.2025;0,5;0;0;365;[k1];2\r\n"
                              "B;;01.01.2025;0,5;0;0;365;[k1];3\r\n";
    const struct {
        const char* name;
        std::string bytes;
        bool tellsDuplicateKeys;
    } kCases[] = {
        {"every key once", header + "A;;01.01.2025;0,5;0;0;365;[k1];2\r\n", true},
        {"left to others", twice, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EventInputHarness fresh;
        fresh.input.tellsDuplicateKeys = c.tellsDuplicateKeys;
        fresh.files.addFile(kSingle + L"Events.csv", c.bytes);
        EventFileLists freshLists;
        NetworkPathState state = NetworkPathState::None;
        loadEventFiles(fresh.input, kSingle, kPeriodic, L"", state, freshLists);
        EXPECT_TRUE(fresh.boxes.shown.empty());
        // The file line, its lines, its dash line and the empty periodic events directory.
        EXPECT_EQ(fresh.log.lines.size(), 2u + eventFileLines(c.bytes).size() + 2u);
        ASSERT_EQ(fresh.complete.size(), 1u);
        // Line B wins in the second case as well, so switching the telling off leaves the loading
        // itself alone.
        EXPECT_EQ(fresh.complete.begin()->sWhat(), c.tellsDuplicateKeys ? L"A" : L"B");
    }
}

// Each case starts from NotReached and a network list holding old.csv. A path that does not exist
// stays NotReached and keeps the old list. An existing empty directory becomes Reached with an
// empty list, and one with an event file becomes Read with its name listed.
TEST_F(EventLoaderTest, NetworkPathStates) {
    const struct {
        const char* name;
        bool exists;
        bool withFile;
        NetworkPathState stateAfter;
        // The last log lines of the loading; the dash line that closes a directory is expected as
        // 500 hyphens.
        std::vector<std::wstring> logTail;
        std::vector<std::wstring> networkList;
    } kCases[] = {
        {"not connected",
         false,
         false,
         NetworkPathState::NotReached,
         {L"Trying to read from " + kNetwork + L". The network drive was not yet found."},
         {L"old.csv"}},  // the list of the last loading that reached the path stays
        {"no event files",
         true,
         false,
         NetworkPathState::Reached,
         {noFilesLine(kNetwork), std::wstring(500, L'-')},
         {}},
        {"event files",
         true,
         true,
         NetworkPathState::Read,
         {std::wstring(500, L'-')},
         {L"Net.csv"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EventInputHarness fresh;
        if (c.exists) {
            fresh.files.addDirectory(kNetwork);
        }
        if (c.withFile) {
            fresh.files.addFile(kNetwork + L"Net.csv", eventFile("Net", "[net]"));
        }
        EventFileLists freshLists;
        // Prefilled to tell whether the loading replaces the network list or keeps it.
        freshLists.networkEvents = {L"old.csv"};
        NetworkPathState state = NetworkPathState::NotReached;
        loadEventFiles(fresh.input, kSingle, kPeriodic, kNetwork, state, freshLists);
        EXPECT_EQ(state, c.stateAfter);
        // The single and periodic directories, both empty here, each write a noFilesLine and a
        // dash line before the network path is tried, hence the four.
        ASSERT_GE(fresh.log.lines.size(), 4u + c.logTail.size());
        EXPECT_EQ(std::vector<std::wstring>(
                      fresh.log.lines.end() - static_cast<std::ptrdiff_t>(c.logTail.size()),
                      fresh.log.lines.end()),
                  c.logTail);
        EXPECT_EQ(freshLists.networkEvents, c.networkList);
        EXPECT_EQ(fresh.complete.find(L"[net]") != nullptr, c.withFile);
    }
}

// The first file has three lines, [gone] among them. The reload drops [gone], changes [a] and [b]
// and adds [c]. Both dictionaries are then compared entry by entry with those of a fresh harness
// that loads only the new bytes.
TEST_F(EventLoaderTest, ReloadGivesTheSameDictionariesAsAFirstLoading) {
    // A reload makes its entries in the storage of the old ones; whatever the old ones were and
    // whatever the reminder check wrote into them, the result is that of a first loading.
    const std::string header = "Title;Text;Date;Time;Pretrigger;Repeat;Interval;Key;Row\r\n";
    h.files.addFile(
        kSingle + L"Events.csv",
        header +
            "Old title that is rather long;Old text;15.06.2025;0,5;60;3;30mwd2;[a];2\r\n"
            "Gone;;15.06.2025;0,5;60;1;;[gone];3\r\n"
            "Year;;01.01.2025;0,25;0;0;365;[b];4\r\n");
    load();
    // Writes values a reminder check could leave behind, to show that the reload carries none of
    // them into its entries.
    for (ReminderEntry& entry : h.complete) {
        entry.state.remindMatrix = 0xFFFFFFFFu;
        entry.state.lastOutputSec = 1.0;
        entry.state.nextAskSec = 2.0;
    }
    const std::string reloaded = header +
                                 "New;;15.06.2025;0,75;0;0;;[a];2\r\n"
                                 "Year;;01.01.2025;0,25;0;0;7;[b];3\r\n"
                                 "Added;;15.06.2025;0,5;30;2;;[c];4\r\n";
    // Replaces the bytes stored under the same path, so the second load reads the new content.
    h.files.addFile(kSingle + L"Events.csv", reloaded);
    load();

    EventInputHarness first;
    first.files.addFile(kSingle + L"Events.csv", reloaded);
    NetworkPathState firstState = NetworkPathState::None;
    EventFileLists firstLists;
    loadEventFiles(first.input, kSingle, kPeriodic, L"", firstState, firstLists);
    // Compares the complete and today's dictionaries: same size and, under every key of the first
    // loading, an entry equal by expectSameEntry.
    for (const auto& [dictionary, expected] :
         {std::pair<const Dictionary*, const Dictionary*>{&h.complete, &first.complete},
          std::pair<const Dictionary*, const Dictionary*>{&h.today(), &first.today()}}) {
        ASSERT_EQ(dictionary->size(), expected->size());
        for (const ReminderEntry& entry : *expected) {
            const std::wstring key = entry.sKey();
            SCOPED_TRACE(testing::Message() << key);
            ASSERT_NE(dictionary->find(key), nullptr);
            expectSameEntry(*dictionary->find(key), entry);
        }
    }
    EXPECT_EQ(first.today().size(), 2u);  // [a] and [c]
}

// The [bad] line's interval 7d is refused with a box, and that first box starts a nested load
// while the outer one is still reading Events.csv.
TEST_F(EventLoaderTest, LoadingNestedInABoxOfTheReaderLeavesBothLoadingsComplete) {
    // The window reloads from a tick inside a message box of the reader: the nested loading
    // empties and refills the dictionaries while the outer one is in the middle of a file and
    // goes on storing its remaining lines afterwards.
    h.files.addFile(kSingle + L"Events.csv",
                    "Title;Text;Date;Time;Pretrigger;Repeat;Interval;Key;Row\r\n"
                    "First;;15.06.2025;0,5;60;1;365;[a1];2\r\n"
                    "Refused;;15.06.2025;0,5;60;1;7d;[bad];3\r\n"
                    "Second;;15.06.2025;0,75;60;1;;[a2];4\r\n");
    // Nests only on the first box, so the nested loading's own box does not start a third loading.
    h.boxes.onShow = [this](const FakeMessageBoxes::Box&) {
        if (h.boxes.shown.size() == 1) {
            load();
        }
    };
    load();
    EXPECT_EQ(h.boxes.shown.size(), 2u);  // the outer loading's box and the nested one's

    EventInputHarness first;
    // Builds the first loading from the very bytes the nested loadings read.
    first.files.addFile(kSingle + L"Events.csv", *h.files.fileBytes(kSingle + L"Events.csv"));
    NetworkPathState firstState = NetworkPathState::None;
    EventFileLists firstLists;
    loadEventFiles(first.input, kSingle, kPeriodic, L"", firstState, firstLists);
    for (const auto& [dictionary, expected] :
         {std::pair<const Dictionary*, const Dictionary*>{&h.complete, &first.complete},
          std::pair<const Dictionary*, const Dictionary*>{&h.today(), &first.today()}}) {
        ASSERT_EQ(dictionary->size(), expected->size());
        for (const ReminderEntry& entry : *expected) {
            const std::wstring key = entry.sKey();
            SCOPED_TRACE(testing::Message() << key);
            ASSERT_NE(dictionary->find(key), nullptr);
            expectSameEntry(*dictionary->find(key), entry);
        }
    }
    // Only [a1] and [a2] are stored; [bad] is refused.
    EXPECT_EQ(first.complete.size(), 2u);
}

TEST_F(EventLoaderTest, ALoadingNestedInABoxTellsTheKeysUsedTwiceOnceWithTheirLines) {
    // The nested loading reads the whole file and tells of [c]; the outer one goes on after the
    // box and stages both [c] lines again, but what it staged before the box is gone, so it
    // could not name their lines: it leaves them to the nested one.
    const std::wstring path = kSingle + L"Events.csv";
    h.files.addFile(path,
                    "Title;Text;Date;Time;Pretrigger;Repeat;Interval;Key;Row\r\n"
                    "First;;15.06.2025;0,5;60;1;365;[a1];2\r\n"
                    "Refused;;15.06.2025;0,5;60;1;7d;[bad];3\r\n"
                    "Copy;;15.06.2025;0,75;60;1;;[c];4\r\n"
                    "Original;;15.06.2025;0,75;60;1;;[c];5\r\n");
    // Same nesting as in the previous test: the box for the [bad] line starts the nested loading.
    h.boxes.onShow = [this](const FakeMessageBoxes::Box&) {
        if (h.boxes.shown.size() == 1) {
            load();
        }
    };
    load();
    // Gathers every duplicate-key report in the log, from the outer and the nested loading alike.
    std::vector<std::wstring> told;
    for (const std::wstring& line : h.log.lines) {
        if (line.starts_with(L"The reminder key ")) {
            told.push_back(line);
        }
    }
    EXPECT_EQ(told, std::vector<std::wstring>{
                        L"The reminder key [c] is used by more than one line: line 4 of " + path +
                        L" (workbook row 4) is dropped, line 5 of " + path +
                        L" (workbook row 5) is used. Please give the copied row a new key."});
    EXPECT_EQ(h.boxesStartingWith(L"These reminder keys").size(), 1u);
    EXPECT_EQ(h.complete.find(L"[c]")->sWhat(), L"Original");
}

}  // namespace
}  // namespace tindlow
