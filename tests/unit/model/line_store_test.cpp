/*
 * Checks that LineStore returns every appended line unchanged, whatever its length or characters.
 * It also checks that LogList builds its numbered rows from the store and keeps counting after
 * clear. lineOf reads a line by appending it to a text that already holds a marker, so the tests
 * also show that appendTo adds to what is there and leaves the text as it was for an index with no
 * line.
 */
#include "model/line_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_view.h"
#include "ui/log_list.h"

namespace tindlow {
namespace {

std::wstring lineOf(const LineStore& store, std::size_t index) {
    std::wstring text = L">";
    store.appendTo(index, text);
    return text;
}

TEST(LineStore, EveryLineReadsBackAsGiven) {
    // The lines cover what a compact store must handle: an empty line, characters above U+00FF
    // next to 8-bit ones, an embedded NUL, and lines longer than a block, both narrow and wide.
    const std::vector<std::wstring> lines = {
        L"Line/Zeile 02: Geburtstag;Anna;01.02.2026;0,5;30;2;365;[k1];2",
        L"",
        std::wstring(L"\u00FC\u00DF \u00FF") + L"\u0100 wide",  // one character beyond U+00FF
        std::wstring(1, L'\0') + L"nul inside",
        std::wstring(3 << 20, L'x'),  // longer than a block
        L"after the long one",
        std::wstring(L"\u20AC") + std::wstring(700000, L'y'),  // wide and longer than a block
    };
    LineStore store;
    for (const auto& line : lines) {
        store.append(line);
    }
    ASSERT_EQ(store.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lineOf(store, i), L">" + lines[i]) << i;
    }
    EXPECT_EQ(lineOf(store, lines.size()), L">");  // no such line: nothing appended
    store.clear();
    EXPECT_TRUE(store.empty());
    EXPECT_EQ(lineOf(store, 0), L">");
    store.append(L"again");
    EXPECT_EQ(lineOf(store, 0), L">again");
}

// Each row is a three-digit number, three blanks and the text. clear empties the view's rows and
// its selection, yet the next row is numbered 003, so the count is not reset.
TEST(LogList, RowsAreBuiltFromTheStoreWithTheirNumbers) {
    FakeView view;
    LogList log(view);
    view.prepareLogList(log);
    log.log(L"first");
    log.log(L"second \u20AC");
    EXPECT_EQ(log.lineText(1), L"002   second \u20AC");
    EXPECT_EQ(log.lineText(2), L"");
    EXPECT_EQ(log.lineText(-1), L"");
    EXPECT_EQ(log.content(), L"001   first\n002   second \u20AC\n");
    view.selectedLine = 1;
    log.clear();
    EXPECT_EQ(view.selectedLine, -1);
    EXPECT_TRUE(view.logLines.empty());
    EXPECT_EQ(log.content(), L"");
    log.log(L"third");
    EXPECT_EQ(log.lineText(0), L"003   third");
    EXPECT_EQ(view.logLines, std::vector<std::wstring>{L"003   third"});
}

}  // namespace
}  // namespace tindlow
