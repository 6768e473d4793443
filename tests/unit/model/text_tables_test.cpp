/*
 * Checks the English and German text tables. The empty tables hold only empty texts, and every
 * menu, label and button text is filled in both languages and differs between them. Message
 * entries must keep the edges, numbers, file names and exact wording that the joining code relies
 * on. tablesFor picks English only for the exact setting English and German for anything else, and
 * returns the same objects as englishTables and germanTables.
 */
#include "model/text_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

namespace tindlow {
namespace {

// Narrows each wide character to a char for trace messages; characters above 8 bits come out cut.
std::string show(const std::wstring& text) {
    return std::string(text.begin(), text.end());
}

// The loops visit every message through this cast from 0 to kMessageCount - 1, which covers them
// all only if the enumerators run densely from zero.
Message nth(std::size_t index) {
    return static_cast<Message>(index);
}

TEST(TextTables, EmptyTablesHoldOnlyEmptyTexts) {
    const TextTables tables = emptyTables();
    for (const std::wstring& text : tables.messages) {
        EXPECT_TRUE(text.empty());
    }
    // Spans let one loop check all five fixed tables, whatever their lengths.
    for (const std::span<const std::wstring> table :
         {std::span<const std::wstring>(tables.documentMenu),
          std::span<const std::wstring>(tables.commandMenu),
          std::span<const std::wstring>(tables.labels),
          std::span<const std::wstring>(tables.buttonCaptions),
          std::span<const std::wstring>(tables.buttonTooltips)}) {
        for (const std::wstring& text : table) {
            EXPECT_TRUE(text.empty());
        }
    }
}

TEST(TextTables, MenuLabelAndButtonTextsAreFilledAndTranslated) {
    const TextTables& en = englishTables();
    const TextTables& de = germanTables();
    const struct {
        const char* name;
        std::span<const std::wstring> english;
        std::span<const std::wstring> german;
    } kTables[] = {
        {"document menu", en.documentMenu, de.documentMenu},
        {"command menu", en.commandMenu, de.commandMenu},
        {"labels", en.labels, de.labels},
        {"button captions", en.buttonCaptions, de.buttonCaptions},
        {"button tooltips", en.buttonTooltips, de.buttonTooltips},
    };
    for (const auto& table : kTables) {
        // The German table is indexed with the English length, so both tables of a kind must be
        // equally long.
        for (std::size_t i = 0; i < table.english.size(); ++i) {
            SCOPED_TRACE(std::string(table.name) + " " + std::to_string(i));
            EXPECT_FALSE(table.english[i].empty());
            EXPECT_FALSE(table.german[i].empty());
            EXPECT_NE(table.english[i], table.german[i]);
        }
    }
}

// Fragments are joined with paths, numbers and other entries: a German fragment must keep the
// blanks and line ends at its edges that the joining relies on. Three texts are
// shaped differently in German on purpose (" zu lesen. ..." continues "Versuche von " + dir).
TEST(TextTables, GermanFragmentsJoinLikeTheEnglishOnes) {
    // For each message, English and German must agree on ending in a blank, ending in a line feed
    // and holding a line feed anywhere. The first character is compared too, except for the three
    // entries in kOwnStart. front and back require every entry to be non-empty.
    const auto& en = englishTables().messages;
    const auto& de = germanTables().messages;
    const std::set<Message> kOwnStart = {Message::NoFilesFound, Message::NetworkDriveNotFound,
                                         Message::NoReminderToday};
    for (std::size_t index = 0; index < kMessageCount; ++index) {
        const Message message = nth(index);
        SCOPED_TRACE(show(en[message]));
        const std::wstring& english = en[message];
        const std::wstring& german = de[message];
        EXPECT_EQ(english.back() == L' ', german.back() == L' ');
        EXPECT_EQ(english.back() == L'\n', german.back() == L'\n');
        EXPECT_EQ(english.find(L'\n') == std::wstring::npos,
                  german.find(L'\n') == std::wstring::npos);
        if (kOwnStart.count(message) == 0) {
            EXPECT_EQ(english.front() == L' ', german.front() == L' ');
        }
    }
}

// Each command text begins with its number: the menu shows the numbers the manual uses.
TEST(TextTables, CommandTextsCarryTheirNumber) {
    // The prefix is the one-based number, a point and a blank, and rfind from position 0 matches
    // only at the start.
    for (std::size_t i = 0; i < kCommandMenuCount; ++i) {
        const std::wstring prefix = std::to_wstring(i + 1) + L". ";
        SCOPED_TRACE(i);
        EXPECT_EQ(englishTables().commandMenu[i].rfind(prefix, 0), 0u);
        EXPECT_EQ(germanTables().commandMenu[i].rfind(prefix, 0), 0u);
    }
}

// These entries become part of export file names.
TEST(TextTables, FileNameSuffixesAreValidInFileNames) {
    // Each suffix must begin with a blank that separates it from the name before it. It must
    // contain no character that Windows forbids in file names and no line feed.
    const Message kSuffixes[] = {Message::PreviewSuffix,        Message::LookBackSuffix,
                                 Message::LastRemindersSuffix,  Message::CompleteDictionarySuffix,
                                 Message::DateSimulationSuffix, Message::TodaysDictionarySuffix};
    for (const TextTables* tables : {&englishTables(), &germanTables()}) {
        for (const Message message : kSuffixes) {
            const std::wstring& suffix = tables->messages[message];
            SCOPED_TRACE(show(suffix));
            EXPECT_EQ(suffix.front(), L' ');
            EXPECT_EQ(suffix.find_first_of(L"\\/:*?\"<>|\n"), std::wstring::npos);
        }
    }
}

// The help and initialization file paths are real relative paths in both languages.
TEST(TextTables, NoticesNameRealRelativePaths) {
    // The help-open failure names the file of its own language, so only that row has different
    // English and German paths.
    const struct {
        Message message;
        const wchar_t* englishPath;
        const wchar_t* germanPath;
    } kCases[] = {
        {Message::EnglishHelpMissing, L".\\_Help\\Help.pdf", L".\\_Help\\Help.pdf"},
        {Message::GermanHelpMissing, L".\\_Help\\Hilfe.pdf", L".\\_Help\\Hilfe.pdf"},
        {Message::IniFileMissing, L".\\_IniFile\\IniFile.csv", L".\\_IniFile\\IniFile.csv"},
        // Open Help opens the help file of the active language.
        {Message::HelpOpenFailed, L".\\_Help\\Help.pdf", L".\\_Help\\Hilfe.pdf"},
    };
    for (const auto& row : kCases) {
        EXPECT_NE(englishTables().messages[row.message].find(row.englishPath), std::wstring::npos);
        EXPECT_NE(germanTables().messages[row.message].find(row.germanPath), std::wstring::npos);
    }
}

// These entries are pinned character for character as they stand; any change of wording in the
// tables must be repeated here.
TEST(TextTables, TellingEntriesAreExact) {
    const auto& en = englishTables().messages;
    const auto& de = germanTables().messages;
    EXPECT_EQ(en[Message::InstanceWord], L" Instance ");
    EXPECT_EQ(de[Message::InstanceWord], L" Instanz ");
    EXPECT_EQ(en[Message::Reading], L"Reading ");
    EXPECT_EQ(de[Message::Reading], L"Lese ");
    EXPECT_EQ(de[Message::StopEntriesCaption], L"Stoppe Eintr\u00e4ge");
    EXPECT_EQ(en[Message::DaysFieldEmpty].substr(0, 9), L"Attetion,");
    EXPECT_EQ(en[Message::EventFileMissingEnd], L" was not found an cannot be read.");
    EXPECT_EQ(de[Message::OutdatedExportsDeleted],
              L"Die folgenden, veralteten Dateien im _Eports Ordner wurden gel\u00f6scht: ");
    EXPECT_EQ(de[Message::SettingsFileNotOpened],
              L"Achtung, die Settings-Datei konnte nicht ge\u00f6ffnet werden. Beim Schlie\u00dfen "
              L"der Anwendung wird eine neue Datei erzeugt. Der Windows Fehlercode war: ");
    EXPECT_EQ(de[Message::NoReminderToday], L"Heute wird keine Erinnerung ausgegeben.");
    EXPECT_EQ(en[Message::LookBackSuffix], L" Loop-back");
    EXPECT_EQ(englishTables().buttonCaptions[0], L"Future Events");
    EXPECT_EQ(germanTables().buttonCaptions[7], L"L\u00f6sche Listbox");
    EXPECT_EQ(germanTables().labels[2], L"Befehle:");
}

// Matching is exact and case-sensitive, with no trimming. tablesFor must return the very same
// object, which is checked by address, and the tooltip prefix confirms the language.
TEST(TextTables, OnlyTheExactWordEnglishSelectsEnglish) {
    const struct {
        const wchar_t* setting;
        bool english;
    } kCases[] = {
        {L"English", true},  {L"German", false},   {L"english", false},
        {L"ENGLISH", false}, {L"English ", false}, {L"", false},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(show(row.setting));
        EXPECT_EQ(selectsEnglish(row.setting), row.english);
        EXPECT_EQ(&tablesFor(row.setting), row.english ? &englishTables() : &germanTables());
        EXPECT_EQ(tablesFor(row.setting)
                      .messages[Message::StopEntriesTooltip]
                      .rfind(row.english ? L"Stops/" : L"Stoppt/", 0),
                  0u);
    }
}

}  // namespace
}  // namespace tindlow
