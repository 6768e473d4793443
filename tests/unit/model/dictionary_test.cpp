/*
 * Tests Dictionary, which keeps one ReminderEntry per key text in ordinal code-unit order. store
 * replaces any entry under the same key whole, and find returns a pointer or nullptr without
 * inserting. A second path stages entries out of sight until commitStaged merges them. There the
 * last staged line of a key wins over earlier staged lines and over entries committed before, and
 * the losing staged lines can be reported. Copies and moves of a dictionary, and the entries
 * inside, are checked to be independent.
 */
#include "model/dictionary.h"

#include "model/same_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/entry_builder.h"

namespace tindlow {
namespace {

// Collects keys in the order a range-for traversal yields them, which is how the tests see sort
// order.
std::vector<std::wstring> keysInOrder(const Dictionary& dictionary) {
    std::vector<std::wstring> keys;
    for (const ReminderEntry& entry : dictionary) {
        keys.push_back(entry.sKey());
    }
    return keys;
}

// Only key and title are set; the title tells which of several same-key lines was kept.
ReminderEntry entryNamed(const std::wstring& key, const std::wstring& what) {
    return EntryBuilder(key).what(what);
}

// Sets nearly every field away from a new entry's value, so a later replacement can be seen to
// reset each one.
ReminderEntry filledEntry(const std::wstring& key) {
    return EntryBuilder(key)
        .what(L"What ")
        .text(L"Text")
        .date(L"22.06.1957")
        .column(EntryText::Time, L"0.5")
        .column(EntryText::Pretrigg, L"60")
        .column(EntryText::Repeat, L"3")
        .column(EntryText::Interval, L"1y")
        .row(L"7")
        .file(L"C:\\P\\_PeriodicEvents\\Birthdays.csv")
        .at(43200.0)
        .periods(3600.0, 259200.0, 3)
        .recurring(4, 1, -2)
        .state({.nextAskSec = 1.0,
                .nextEventTimeSec = 2.0,
                .triggerEventTimeSec = 3.0,
                .lastOutputSec = 4.0,
                .remindMatrix = 0x80000001u});
}

// Ordinal order compares code unit values. The empty key comes first, 'Z' (0x5A) sorts before '['
// (0x5B), capitals before small letters, and 0xE4 after 'a'. store must return the entry with the
// key given.
TEST(Dictionary, TraversesKeysOrdinally) {
    Dictionary dictionary;
    for (const wchar_t* key : {L"[a", L"[B", L"[A", L"ab", L"abc", L"Z", L"", L"[\u00E4"}) {
        EXPECT_EQ(dictionary.store(entryNamed(key, L"")).sKey(), key);
    }
    EXPECT_EQ(keysInOrder(dictionary), (std::vector<std::wstring>{L"", L"Z", L"[A", L"[B", L"[a",
                                                                  L"[\u00E4", L"ab", L"abc"}));
}

TEST(Dictionary, AStoredEntryReplacesTheOneUnderItsKeyCompletely) {
    Dictionary dictionary;
    dictionary.store(filledEntry(L"[k]"));
    EXPECT_EQ(dictionary.size(), 1u);
    EXPECT_EQ(dictionary.find(L"[k]")->state.remindMatrix, 0x80000001u);

    // The later line wins completely, defaults included.
    ReminderEntry later;
    later.setText(EntryText::Key, L"[k]");
    later.setText(EntryText::What, L"Later");
    dictionary.store(later);
    const ReminderEntry* found = dictionary.find(L"[k]");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->sWhat(), L"Later");
    EXPECT_TRUE(found->sDate().empty());
    // A new entry has these at zero, so none of the filled entry's state was merged into the later
    // one.
    EXPECT_EQ(found->state.remindMatrix, 0u);
    EXPECT_EQ(found->state.lastOutputSec, 0.0);
    EXPECT_EQ(found->dayPointer, 0);
}

// find matches the whole key exactly, with no case folding and no prefix match. A miss adds
// nothing through either overload.
TEST(Dictionary, FindNeverInserts) {
    Dictionary dictionary;
    const Dictionary& constView = dictionary;
    EXPECT_EQ(dictionary.find(L"[x]"), nullptr);
    EXPECT_EQ(constView.find(L"[x]"), nullptr);
    EXPECT_TRUE(dictionary.empty());

    dictionary.store(filledEntry(L"[x]"));
    EXPECT_EQ(dictionary.find(L"[X]"), nullptr);  // case-sensitive
    EXPECT_EQ(dictionary.find(L"[x"), nullptr);
    ASSERT_NE(constView.find(L"[x]"), nullptr);
    EXPECT_EQ(constView.find(L"[x]")->sFile(), L"C:\\P\\_PeriodicEvents\\Birthdays.csv");
    EXPECT_EQ(dictionary.size(), 1u);
}

TEST(Dictionary, EachDictionaryOwnsItsCopies) {
    Dictionary complete;
    Dictionary today;
    const ReminderEntry entry = filledEntry(L"[k]");
    today.store(entry);
    complete.store(entry);

    // What the reminder check does to today's copy, through find and through a traversal.
    ReminderEntry* todays = today.find(L"[k]");
    ASSERT_NE(todays, nullptr);
    // Bit 30 over 0x80000001 makes 0xC0000001, the value expected for today's copy below.
    todays->state.remindMatrix |= 1u << 30;
    todays->state.lastOutputSec = 12345.0;
    for (ReminderEntry& e : today) {
        e.state.nextAskSec = 99.0;
        e.setText(EntryText::Text, e.sText() + L" changed");
    }

    const ReminderEntry* completes = complete.find(L"[k]");
    ASSERT_NE(completes, nullptr);
    EXPECT_EQ(completes->state.remindMatrix, 0x80000001u);
    EXPECT_EQ(completes->state.lastOutputSec, 4.0);
    EXPECT_EQ(completes->state.nextAskSec, 1.0);
    EXPECT_EQ(completes->sText(), L"Text");
    EXPECT_EQ(today.find(L"[k]")->state.nextAskSec, 99.0);
    EXPECT_EQ(today.find(L"[k]")->state.remindMatrix, 0x80000001u | (1u << 30));

    // A copied dictionary is independent as well.
    Dictionary copy = today;
    copy.find(L"[k]")->state.remindMatrix = 0;
    copy.store(entryNamed(L"[new]", L""));
    EXPECT_EQ(today.find(L"[k]")->state.remindMatrix, 0x80000001u | (1u << 30));
    EXPECT_EQ(today.size(), 1u);
}

// After clear, begin equals end, so a traversal runs zero times.
TEST(Dictionary, ClearRemovesEverything) {
    Dictionary dictionary;
    dictionary.store(filledEntry(L"[a]"));
    dictionary.store(filledEntry(L"[b]"));
    EXPECT_EQ(dictionary.size(), 2u);
    EXPECT_FALSE(dictionary.empty());

    dictionary.clear();
    EXPECT_EQ(dictionary.size(), 0u);
    EXPECT_TRUE(dictionary.empty());
    EXPECT_EQ(dictionary.find(L"[a]"), nullptr);
    EXPECT_EQ(dictionary.begin(), dictionary.end());
}

// The keys in traversal order, each with the title of the entry stored under it.
std::vector<std::wstring> keysWithTitles(const Dictionary& dictionary) {
    std::vector<std::wstring> texts;
    for (const ReminderEntry& entry : dictionary) {
        texts.push_back(entry.sKey() + L"=" + entry.sWhat());
    }
    return texts;
}

TEST(Dictionary, StoresInOrdinalOrderWhateverTheOrderOfArrival) {
    // The keys share the long prefix of real keys. Staged entries are sorted by the few code
    // units after the prefix all keys share, and then whole.
    const std::wstring p = L"[02.01.2026-18:00:00-3000000";
    const struct {
        const char* name;
        std::vector<std::wstring> keys;  // stored in this order, the n-th titled n
        std::vector<std::wstring> expected;
    } kCases[] = {
        {"ascending", {p + L"1]", p + L"2]", p + L"3]"}, {p + L"1]=0", p + L"2]=1", p + L"3]=2"}},
        {"descending", {p + L"3]", p + L"2]", p + L"1]"}, {p + L"1]=2", p + L"2]=1", p + L"3]=0"}},
        {"back into the middle",
         {p + L"1]", p + L"5]", p + L"3]", p + L"4]", p + L"2]"},
         {p + L"1]=0", p + L"2]=4", p + L"3]=2", p + L"4]=3", p + L"5]=1"}},
        {"duplicates: the last one wins",
         {p + L"2]", p + L"2]", p + L"1]", p + L"2]", p + L"3]", p + L"1]"},
         {p + L"1]=5", p + L"2]=3", p + L"3]=4"}},
        {"a key that is a prefix of the previous one",
         {p + L"1]x", p + L"1]", p},
         {
             p + L"=2",
             p + L"1]=1",
             p + L"1]x=0",
         }},
        {"code units above Latin-1 and the empty key",
         {L"[\u00E4", L"[\u4E00", L"[a", L"", L"[\u00E4"},
         {L"=3", L"[a=2", L"[\u00E4=4", L"[\u4E00=1"}},
        {"the highest code units, equal in their first few",
         {L"[\uFFFF", L"[\uFFFE", L"[\uFFFD", L"[\uFFFF\uFFFF", L"[\uFFFFa"},
         {L"[\uFFFD=2", L"[\uFFFE=1", L"[\uFFFF=0", L"[\uFFFFa=4", L"[\uFFFF\uFFFF=3"}},
        {"keys equal far beyond the shared prefix",
         {p + L"1]-123456789", p + L"1]-123456788", p + L"1]-1234", p + L"1]-12345678"},
         {p + L"1]-1234=2", p + L"1]-12345678=3", p + L"1]-123456788=1", p + L"1]-123456789=0"}},
        {"one key", {p}, {p + L"=0"}},
    };
    // Each case goes once through store and once through stage. After the commit, both must hold
    // the same keys, titles and order. In the duplicates case key 2 arrives at 0, 1 and 3 and
    // keeps title 3, and a key that is a prefix of another sorts before it.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Dictionary stored;
        Dictionary staged;
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            stored.store(entryNamed(c.keys[i], std::to_wstring(i)));
            staged.stage(entryNamed(c.keys[i], std::to_wstring(i)));
        }
        EXPECT_TRUE(staged.empty());  // nothing is seen before the commit
        staged.commitStaged();
        EXPECT_EQ(keysWithTitles(stored), c.expected);
        EXPECT_EQ(keysWithTitles(staged), c.expected);
        EXPECT_EQ(stored.size(), c.expected.size());
    }
}

// A loading names both lines of a key used twice: the commit hands out each entry a later one of
// its key replaced, with where both were staged, and keeps the same entries as without.
TEST(Dictionary, CommitHandsOutTheEntriesALaterOneOfTheirKeyReplaced) {
    const std::wstring p = L"[02.01.2026-18:00:00-3000000";
    const struct {
        const char* name;
        std::vector<std::wstring> keys;  // staged in this order, the n-th titled n
        // Each as key=title@staged>kept.
        std::vector<std::wstring> replaced;
    } kCases[] = {
        {"no key twice", {p + L"2]", p + L"1]", p + L"3]"}, {}},
        {"one key twice, side by side", {p + L"1]", p + L"1]"}, {p + L"1]=0@0>1"}},
        {"keys three times and twice, scattered",
         {p + L"2]", p + L"1]", p + L"2]", p + L"3]", p + L"2]", p + L"1]"},
         {p + L"1]=1@1>5", p + L"2]=0@0>4", p + L"2]=2@2>4"}},
        {"the empty key and a prefix of another key",
         {L"", p, p + L"1]", L"", p},
         {L"=0@0>3", p + L"=1@1>4"}},
    };
    // Replaced lists each losing line with its staging index and the index of the line that won.
    // In the scattered case key 2 arrives at 0, 2 and 4, so 0 and 2 are listed with keptAt 4. The
    // list runs in key order, then staging order.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Dictionary plain;
        Dictionary told;
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            plain.stage(entryNamed(c.keys[i], std::to_wstring(i)));
            told.stage(entryNamed(c.keys[i], std::to_wstring(i)));
        }
        plain.commitStaged();
        std::vector<Dictionary::Replaced> replaced;
        told.commitStaged(&replaced);
        // Asking for the list must not change what is kept.
        EXPECT_EQ(keysWithTitles(told), keysWithTitles(plain));
        std::vector<std::wstring> texts;
        for (const Dictionary::Replaced& r : replaced) {
            texts.push_back(r.entry.sKey() + L"=" + r.entry.sWhat() + L"@" +
                            std::to_wstring(r.stagedAt) + L">" + std::to_wstring(r.keptAt));
            // The entry kept is the one staged at keptAt.
            EXPECT_EQ(told.find(r.entry.sKey())->sWhat(), std::to_wstring(r.keptAt));
        }
        EXPECT_EQ(texts, c.replaced);
    }

    // An entry committed before is replaced as ever, but it was not staged in this commit.
    Dictionary dictionary;
    dictionary.stage(filledEntry(L"[a]"));
    dictionary.commitStaged();
    dictionary.stage(entryNamed(L"[a]", L"again"));
    std::vector<Dictionary::Replaced> replaced;
    dictionary.commitStaged(&replaced);
    // The first [a] was committed in an earlier commit, so it has no staging index in this one and
    // is not listed.
    EXPECT_TRUE(replaced.empty());
    EXPECT_EQ(keysWithTitles(dictionary), std::vector<std::wstring>{L"[a]=again"});
}

TEST(Dictionary, StagedEntriesWinOverThoseStoredBeforeAndClearingDropsThem) {
    Dictionary dictionary;
    dictionary.store(entryNamed(L"[b]", L"stored"));
    dictionary.store(entryNamed(L"[d]", L"stored"));
    dictionary.stage(entryNamed(L"[d]", L"staged"));
    dictionary.stage(entryNamed(L"[a]", L"staged"));
    dictionary.stage(entryNamed(L"[c]", L"staged"));
    dictionary.commitStaged();
    // [d] staged replaces [d] stored at the commit, and the new keys fall into key order among the
    // stored ones.
    EXPECT_EQ(
        keysWithTitles(dictionary),
        (std::vector<std::wstring>{L"[a]=staged", L"[b]=stored", L"[c]=staged", L"[d]=staged"}));
    dictionary.commitStaged();  // nothing staged: nothing changes
    EXPECT_EQ(dictionary.size(), 4u);

    // A loading nested in another clears: what the outer one staged so far is gone, as its
    // stored entries are; what it stages afterwards goes in.
    dictionary.clear();
    dictionary.stage(entryNamed(L"[x]", L"outer, before"));
    dictionary.clear();
    dictionary.stage(filledEntry(L"[n]"));
    dictionary.commitStaged();
    dictionary.stage(entryNamed(L"[m]", L"outer, after"));
    dictionary.commitStaged();
    // [x] is missing, so clear drops staged entries as well as committed ones.
    EXPECT_EQ(keysInOrder(dictionary), (std::vector<std::wstring>{L"[m]", L"[n]"}));
    expectSameEntry(*dictionary.find(L"[n]"), filledEntry(L"[n]"));
}

TEST(Dictionary, AnEntryStagedByMoveGoesInWhole) {
    // As the reader does: each line's entry is moved in, a copy of it goes to today's.
    Dictionary complete;
    Dictionary today;
    const std::vector<ReminderEntry> lines = {filledEntry(L"[b]"), entryNamed(L"[a]", L"A"),
                                              entryNamed(L"[b]", L"later line wins")};
    for (const ReminderEntry& line : lines) {
        ReminderEntry working = line;
        today.stage(working);
        complete.stage(std::move(working));
    }
    complete.commitStaged();
    today.commitStaged();
    // The copy staged by reference and the entry moved in must give the same result: the last line
    // of each key.
    for (const Dictionary* d : {&complete, &today}) {
        EXPECT_EQ(keysInOrder(*d), (std::vector<std::wstring>{L"[a]", L"[b]"}));
        expectSameEntry(*d->find(L"[a]"), lines[1]);
        expectSameEntry(*d->find(L"[b]"), lines[2]);
    }
}

TEST(Dictionary, ScatteredKeysEndUpSortedAndFindable) {
    Dictionary dictionary;
    std::vector<std::wstring> sorted;
    // 0, 37, 74, ... modulo 1000 visits every number once, in long runs that go up and then
    // jump back; each key is stored twice, the second time over the first.
    Dictionary staged;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 1000; ++i) {
            // Adding 1000 keeps every number four digits long, so the std::sort order of these
            // strings is also their numeric order.
            const std::wstring key =
                L"[02.01.2026-18:00:00-" + std::to_wstring(1000 + i * 37 % 1000) + L"]";
            dictionary.store(entryNamed(key, std::to_wstring(round)));
            staged.stage(entryNamed(key, std::to_wstring(round)));
            if (round == 0) {
                sorted.push_back(key);
            }
        }
    }
    staged.commitStaged();
    std::sort(sorted.begin(), sorted.end());
    for (const Dictionary* d : {&dictionary, &staged}) {
        EXPECT_EQ(keysInOrder(*d), sorted);
        for (const std::wstring& key : sorted) {
            ASSERT_NE(d->find(key), nullptr);
            // Round 1 came after round 0 for every key, on both paths.
            EXPECT_EQ(d->find(key)->sWhat(), L"1");
        }
    }
}

TEST(Dictionary, StoreReplacesTheWholeEntry) {
    Dictionary dictionary;
    dictionary.store(filledEntry(L"[k]"));
    const ReminderEntry later = entryNamed(L"[k]", L"Later");
    // store returns a reference to the entry now inside, equal in every field to the one passed
    // in.
    const ReminderEntry& stored = dictionary.store(later);
    expectSameEntry(stored, later);
    EXPECT_EQ(dictionary.size(), 1u);
}

TEST(Dictionary, CopiesAndMovesAreIndependent) {
    Dictionary original;
    original.store(entryNamed(L"[b]", L"b"));
    original.store(entryNamed(L"[d]", L"d"));

    // Stores made after copying show up only in the dictionary they went into. The moved-to
    // dictionary keeps the copy's four entries and goes on taking new ones.
    Dictionary copy = original;
    copy.store(entryNamed(L"[e]", L"e"));
    copy.store(entryNamed(L"[c]", L"c"));
    original.store(entryNamed(L"[a]", L"a"));
    EXPECT_EQ(keysInOrder(copy), (std::vector<std::wstring>{L"[b]", L"[c]", L"[d]", L"[e]"}));
    EXPECT_EQ(keysInOrder(original), (std::vector<std::wstring>{L"[a]", L"[b]", L"[d]"}));

    Dictionary moved = std::move(copy);
    moved.store(entryNamed(L"[f]", L"f"));
    moved.store(entryNamed(L"[a]", L""));
    EXPECT_EQ(keysInOrder(moved),
              (std::vector<std::wstring>{L"[a]", L"[b]", L"[c]", L"[d]", L"[e]", L"[f]"}));
}

}  // namespace
}  // namespace tindlow
