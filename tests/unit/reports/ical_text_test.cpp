#include <gtest/gtest.h>

#include "reports/ical_text.h"

namespace tindlow {
namespace {

TEST(IcalText, EscapesWhatTextValuesReserve) {
    const struct {
        const char* text;
        const char* escaped;
    } kCases[] = {
        {"Pay; rent, now", "Pay\\; rent\\, now"},
        {"Back\\up", "Back\\\\up"},
        {"one\r\ntwo\nthree\rfour", "one\\ntwo\\nthree\\nfour"},
        {"\r\n", "\\n"},
        {"Müll: \"10:00\"", "Müll: \"10:00\""},  // colon and quotes stay in a TEXT value
        {"", ""},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(icalEscapedText(c.text), c.escaped) << c.text;
    }
}

TEST(IcalText, FoldsAfterSeventyFiveOctetsWithoutSplittingCharacters) {
    EXPECT_EQ(icalFoldedLine("SUMMARY:short"), "SUMMARY:short\r\n");
    const std::string exact(75, 'a');
    EXPECT_EQ(icalFoldedLine(exact), exact + "\r\n");

    // 74 octets, then a two-octet character that would straddle the limit.
    const std::string line = std::string(74, 'a') + "\xC3\xBC" + std::string(200, 'b');
    const std::string folded = icalFoldedLine(line);
    std::string unfolded;
    std::size_t start = 0;
    for (std::size_t end; (end = folded.find("\r\n", start)) != std::string::npos;
         start = end + 2) {
        const std::string piece = folded.substr(start, end - start);
        EXPECT_LE(piece.size(), 75U);
        unfolded += start == 0 ? piece : piece.substr(1);
        if (start > 0) {
            EXPECT_EQ(piece[0], ' ');
        }
        // No piece starts or ends inside the character.
        EXPECT_NE(static_cast<unsigned char>(piece.back()), 0xC3);
    }
    EXPECT_EQ(start, folded.size());
    EXPECT_EQ(unfolded, line);
    EXPECT_EQ(folded.substr(0, 76), std::string(74, 'a') + "\r\n");
}

TEST(IcalText, UidsAreStableAndKeepKeysApart) {
    EXPECT_EQ(icalUidOfKey("[Dentist-2024]"), "tindlow-%5BDentist-2024%5D");
    EXPECT_EQ(icalUidOfKey("M\xC3\xBCll a"), "tindlow-M%C3%BCll%20a");
    // A key that holds what an escape looks like gets a different UID from the escaped key.
    EXPECT_NE(icalUidOfKey("%20"), icalUidOfKey(" "));
    EXPECT_EQ(icalUidOfKey("a.b_c:d-e"), "tindlow-a.b_c:d-e");
}

TEST(IcalText, DateTimesOnlyFromTheProgramsOwnForm) {
    EXPECT_EQ(icalDateTimeOf(L"07.03.2026 09:05:42"), "20260307T090542");
    EXPECT_EQ(icalDateTimeOf(L"31.12.9999 23:59:59"), "99991231T235959");
    EXPECT_EQ(icalDateTimeOf(L"01.01.10000 00:00:00"), "");
    EXPECT_EQ(icalDateTimeOf(L"07.03.2026"), "");
    EXPECT_EQ(icalDateTimeOf(L"07.03.20x6 09:05:42"), "");
}

}  // namespace
}  // namespace tindlow
