/*
 * Tests EntryTexts, which holds the texts of an entry, one per EntryText, built from an array of
 * views. Each text must read back unchanged through text, size and appendTo, in the object and in
 * a copy, for narrow, wide and long contents. compare and sharedPrefix must agree with
 * std::wstring, and setting one text must leave the other texts and earlier copies as they were.
 */
#include "model/entry_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tindlow {
namespace {

constexpr EntryText kAll[] = {EntryText::Key,    EntryText::What,     EntryText::Text,
                              EntryText::Date,   EntryText::Time,     EntryText::Pretrigg,
                              EntryText::Repeat, EntryText::Interval, EntryText::RowNumber};

// Fills the views from the front in EntryText order; slots past values.size() stay empty default
// views.
EntryTexts textsOf(const std::vector<std::wstring>& values) {
    EntryTextViews views{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        views[i] = values[i];
    }
    return EntryTexts(views);
}

// Reduces a comparison result to -1, 0 or 1, since compare results are only meaningful by sign.
int sign(int value) {
    return (value > 0) - (value < 0);
}

TEST(EntryTexts, EveryTextReadsBackAsGivenWithBytesOrWideCharacters) {
    const std::vector<std::vector<std::wstring>> kCases = {
        {},                                             // nothing allocated
        {L"[k]", L"", L"Text", L"01.02.2026", L"0.5"},  // empty texts between others
        {L"[\u00FF\u00E4]", L"\u00DF\x01", L"", L"", L"", L"", L"", L"", L"7"},     // all bytes
        {L"[k]", L"Euro \u20AC", L"\u4E00", L"d", L"t", L"p", L"r", L"i", L"row"},  // wide
        {std::wstring(70000, L'x'), L"long", L"", L"", L"", L"", L"", L"", L"\uFFFF"},
        // The offsets of the texts take 16 bits up to 65,535 characters in all, then 32.
        {std::wstring(65534, L'a'), L"", L"b"},
        {L"k", std::wstring(65535, L'y'), L"z"},
    };
    for (const auto& values : kCases) {
        const EntryTexts texts = textsOf(values);
        const EntryTexts copy = texts;
        for (const EntryText which : kAll) {
            const auto i = static_cast<std::size_t>(which);
            // Each EntryText is cast to its index into the values, so a kind with no value given
            // must read as empty.
            const std::wstring expected = i < values.size() ? values[i] : std::wstring();
            EXPECT_EQ(texts.text(which), expected);
            EXPECT_EQ(copy.text(which), expected);
            EXPECT_EQ(texts.size(which), expected.size());
            std::wstring appended = L"<";
            texts.appendTo(which, appended);
            EXPECT_EQ(appended, L"<" + expected);
        }
    }
}

TEST(EntryTexts, ComparesAsStdWstringCompares) {
    const std::vector<std::wstring> keys = {L"",        L"[",       L"[a",       L"[a]",
                                            L"[b",      L"[\u00E4", L"[\u00FF",  L"[\u0100",
                                            L"[\u20AC", L"[\uFFFF", L"[a\u20AC", L"Z"};
    // Tries every ordered pair of keys, against a plain string and against an EntryTexts whose
    // only text is the key. x carries a second text after its key, and it must not change the
    // result.
    for (const std::wstring& a : keys) {
        for (const std::wstring& b : keys) {
            SCOPED_TRACE(testing::Message() << "a=" << a.size() << " b=" << b.size());
            const EntryTexts x = textsOf({a, L"other"});
            const EntryTexts y = textsOf({b});
            EXPECT_EQ(sign(x.compare(EntryText::Key, b)), sign(a.compare(b)));
            EXPECT_EQ(sign(x.compare(EntryText::Key, y)), sign(a.compare(b)));
            std::size_t shared = 0;
            while (shared < std::min(a.size(), b.size()) && a[shared] == b[shared]) {
                ++shared;
            }
            EXPECT_EQ(x.sharedPrefix(EntryText::Key, y), shared);
        }
    }
}

TEST(EntryTexts, SettingOneTextKeepsTheOthers) {
    EntryTexts texts = textsOf({L"[k]", L"What", L"Text"});
    const EntryTexts before = texts;
    texts.set(EntryText::Text, L"\u20AC wide now");
    texts.set(EntryText::RowNumber, L"12");
    EXPECT_EQ(texts.text(EntryText::Key), L"[k]");
    EXPECT_EQ(texts.text(EntryText::What), L"What");
    EXPECT_EQ(texts.text(EntryText::Text), L"\u20AC wide now");
    EXPECT_EQ(texts.text(EntryText::RowNumber), L"12");
    EXPECT_EQ(before.text(EntryText::Text), L"Text");  // a copy is a copy
    texts.set(EntryText::Text, L"");
    // at reads a single code unit: index 3 of "What" is 't'.
    EXPECT_EQ(texts.at(EntryText::What, 3), L't');
    EXPECT_TRUE(texts.empty(EntryText::Text));
}

}  // namespace
}  // namespace tindlow
