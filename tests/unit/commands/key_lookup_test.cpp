/*
 * Checks that locateKey names the workbook and row of the line that the event loading read for a
 * key. Each case loads two fake CSV files, one per event directory, through the input harness and
 * then asks for "[k]". The table sets the rules: a later line and a later directory win; a line
 * that made no entry still counts when nothing better exists; an entry beats a skipped copy that
 * follows it; and keys match only exactly. The second test shows that the answer comes from what
 * was read, not from the disk.
 */
#include "commands/key_lookup.h"

#include <gtest/gtest.h>

#include <string>

#include "input/event_input_harness.h"

namespace tindlow {
namespace {

// Both directories are passed to loadEventFiles, and the expected workbook paths are built from
// them with the ".csv" name turned into ".xlsm".
const std::wstring kSingle = L"C:\\P\\_SingleEvents\\";
const std::wstring kPeriodic = L"C:\\P\\_PeriodicEvents\\";
// Nine columns, so in each case line the seventh field is the interval, the eighth the key and the
// ninth the row number that the lookup must report.
const std::string kHeader = "Title;Text;Date;Time;Pretrigger;Repeat;Interval;Key;Row\r\n";

// The lookup answers from what the loading read: the line of the key's entry, or, for a key that
// no entry has, the last line that carries it and became none.
TEST(KeyLookup, FindsTheLineOfAKeyAsTheLoadingReadIt) {
    // The interval field carries each reason a line becomes no entry: "#" or "#7" comments it,
    // "-1" switches it off and "7d" is refused; "Default" and an empty date are the other two.
    const struct {
        const char* name;
        std::string single;
        std::string periodic;
        const wchar_t* workbook;  // empty: not found
        const wchar_t* rowNumber;
    } kCases[] = {
        {"an entry", "x;;01.01.2025;;;;;[k];5\r\n", "", L"C:\\P\\_SingleEvents\\S.xlsm", L"5"},
        {"the entry of the later line", "x;;01.01.2025;;;;;[k];1\r\ny;;01.01.2025;;;;;[k];2\r\n",
         "", L"C:\\P\\_SingleEvents\\S.xlsm", L"2"},
        {"the later directory's entry", "x;;01.01.2025;;;;;[k];1\r\n",
         "y;;01.01.2025;;;;;[k];2\r\n", L"C:\\P\\_PeriodicEvents\\P.xlsm", L"2"},
        {"a line of defaults", "Default;;;;;;;[k];d\r\n", "", L"C:\\P\\_SingleEvents\\S.xlsm",
         L"d"},
        {"a line without date", "x;;;;;;;[k];nodate\r\n", "", L"C:\\P\\_SingleEvents\\S.xlsm",
         L"nodate"},
        {"a comment", "x;;01.01.2025;;;;#7;[k];comment\r\n", "", L"C:\\P\\_SingleEvents\\S.xlsm",
         L"comment"},
        {"a line switched off", "x;;01.01.2025;;;;-1;[k];off\r\n", "",
         L"C:\\P\\_SingleEvents\\S.xlsm", L"off"},
        {"a refused interval", "x;;01.01.2025;;;;7d;[k];refused\r\n", "",
         L"C:\\P\\_SingleEvents\\S.xlsm", L"refused"},
        {"the last of two skipped lines", "x;;01.01.2025;;;;#;[k];1\r\n",
         "y;;01.01.2025;;;;#;[k];2\r\n", L"C:\\P\\_PeriodicEvents\\P.xlsm", L"2"},
        // The line that reminds is the line behind the key, also when a commented copy follows.
        {"an entry before a commented copy", "x;;01.01.2025;;;;;[k];1\r\n",
         "y;;01.01.2025;;;;#;[k];2\r\n", L"C:\\P\\_SingleEvents\\S.xlsm", L"1"},
        {"keys compared exactly", "x;;01.01.2025;;;;;[K];1\r\ny;;01.01.2025;;;;#;[k ];2\r\n", "",
         L"", L""},
        {"nowhere", "", "", L"", L""},
    };
    // Every case gets a fresh harness, so no loaded line carries over from the case before.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EventInputHarness h;
        h.files.addFile(kSingle + L"S.csv", kHeader + c.single);
        h.files.addFile(kPeriodic + L"P.csv", kHeader + c.periodic);
        NetworkPathState state = NetworkPathState::None;
        EventFileLists lists;
        // The lookup below reads only what this call handed to the harness's complete and skipped
        // records.
        loadEventFiles(h.input, kSingle, kPeriodic, L"", state, lists);
        // "[K]" and "[k ]" in the exact-match case differ from this key by case and by a trailing
        // space, and neither may match.
        const std::optional<KeyLocation> found = locateKey(h.complete, h.skipped, L"[k]");
        // An empty expected workbook marks a key that must not be found at all.
        if (*c.workbook == L'\0') {
            EXPECT_FALSE(found.has_value());
            continue;
        }
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->workbookPath, c.workbook);
        EXPECT_EQ(found->rowNumber, c.rowNumber);
        EXPECT_EQ(found->key, L"[k]");
    }
}

// The lookup works on the names that reading recorded, so deleting the file before the lookup must
// not change the answer.
TEST(KeyLookup, ReplacesEveryCsvOfThePathAndReadsNothing) {
    EventInputHarness h;
    // ".csv" appears in a directory name as well as in the file name, and the expected path shows
    // both replaced.
    const std::wstring path = L"C:\\P\\dir.csv\\Team.csv";
    h.files.addFile(path, kHeader + "x;;01.01.2025;;;;;[k];7\r\n");
    readEventFile(h.input, path);
    ASSERT_TRUE(h.files.deleteFile(path));
    const std::optional<KeyLocation> found = locateKey(h.complete, h.skipped, L"[k]");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->workbookPath, L"C:\\P\\dir.xlsm\\Team.xlsm");
}

}  // namespace
}  // namespace tindlow
