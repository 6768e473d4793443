/*
 * Reads and writes the settings file, whose lines each begin with one of three fixed keys:
 * language, start position and days. takeSettingsLine() stores what one line carries into Settings
 * and reports the outcome. readSettingsFile() feeds it every line read and logs, numbered, only
 * the lines that were stored or were rejected for their value. settingsText() writes the three
 * keys back in the same form, and writeSettingsFile() hands that text to replaceFileContent().
 */
#include "model/settings_file.h"

#include <string_view>
#include <vector>

#include "model/lenient_number.h"
#include "model/text_files.h"
#include "model/text_forms.h"
#include "model/text_tables.h"

namespace tindlow {

namespace {

// The key must stand at the first character, blanks included, with exactly this case.
bool startsWithKey(const std::wstring& line, std::wstring_view key) {
    // substr clamps to the line's length, so a line shorter than the key simply does not match.
    return std::wstring_view(line).substr(0, key.size()) == key;
}

std::wstring_view restAfter(const std::wstring& line, std::wstring_view key) {
    return std::wstring_view(line).substr(key.size());
}

}  // namespace

SettingsLine takeSettingsLine(const std::wstring& line, Settings& settings) {
    if (startsWithKey(line, kSettingsLanguageKey)) {
        // The language is stored even when it is neither English nor German; the result only tells
        // the caller so.
        settings.language = trimmed(restAfter(line, kSettingsLanguageKey));
        return settings.language == L"English" || settings.language == L"German"
                   ? SettingsLine::Taken
                   : SettingsLine::LanguageUnknown;
    }
    if (startsWithKey(line, kSettingsStartPositionKey)) {
        const std::wstring rest = trimmed(restAfter(line, kSettingsStartPositionKey));
        const std::size_t comma = rest.find(L',');
        // Without a comma neither coordinate changes.
        if (comma == std::wstring::npos) {
            return SettingsLine::StartPositionWithoutComma;
        }
        const std::wstring_view restView(rest);
        // The text before the first comma gives startX and the rest gives startY, so any second
        // comma stays in the text read for startY.
        settings.startX = leadingInt(trimmed(restView.substr(0, comma)));
        settings.startY = leadingInt(trimmed(restView.substr(comma + 1)));
        return SettingsLine::Taken;
    }
    if (startsWithKey(line, kSettingsDaysKey)) {
        const std::int32_t days = leadingInt(trimmed(restAfter(line, kSettingsDaysKey)));
        // Days out of range leave the previous value in place.
        if (days < kSettingsMinDays || days > kSettingsMaxDays) {
            return SettingsLine::DaysOutOfRange;
        }
        settings.days = days;
        return SettingsLine::Taken;
    }
    // Blank means a line that is empty once trimmed; any other line without a known key is
    // Unknown.
    return trimmed(line).empty() ? SettingsLine::Blank : SettingsLine::Unknown;
}

std::wstring settingsText(const Settings& settings) {
    std::wstring text;
    text += kSettingsLanguageKey;
    text += settings.language + L"\n";
    text += kSettingsStartPositionKey;
    text += intText(settings.startX) + L"," + intText(settings.startY) + L"\n";
    text += kSettingsDaysKey;
    text += intText(settings.days) + L"\n";
    return text;
}

std::wstring settingsTempPath(const std::wstring& path) {
    return replacementPath(path);
}

int writeSettingsFile(FileSystem& files, const std::wstring& path, const Settings& settings) {
    return replaceFileContent(files, path, encodeByteText(settingsText(settings)));
}

std::wstring settingsOpenFailureText(int error) {
    const std::wstring number = intText(error);
    const MessageTexts& english = englishTables().messages;
    const MessageTexts& german = germanTables().messages;
    // Both languages go into one text, because the file fails to open before the language is
    // known; the error number follows each.
    return english[Message::LanguageHeading] + english[Message::SettingsFileNotOpened] + number +
           L"\n\n" + german[Message::LanguageHeading] + german[Message::SettingsFileNotOpened] +
           number;
}

void readSettingsFile(const FileSystem& files, LogSink& log, MessageBoxes& boxes,
                      const std::wstring& path, const std::wstring& dashLine, Settings& settings) {
    std::vector<std::wstring> lines;
    const int result = readUnicodeLines(files, path, lines);
    // Alike in both languages: the language is not known before this file is read.
    const MessageTexts& texts = englishTables().messages;
    log.log(texts[Message::SettingsReading] + path + L":\n");
    // A negative result is an error, and its negation is shown. The lines are cleared so that none
    // read before the failure are taken.
    if (result < 0) {
        lines.clear();
        // Outside the error box budget: the user must learn that the settings were not taken.
        boxes.show(settingsOpenFailureText(-result), kSettingsBoxCaption, BoxIcon::Exclamation);
    }

    // Counts only the logged lines, so their numbers run without gaps over skipped lines and are
    // printed at width 2.
    int logged = 0;
    for (const std::wstring& line : lines) {
        switch (takeSettingsLine(line, settings)) {
            case SettingsLine::Taken:
            case SettingsLine::LanguageUnknown:
            case SettingsLine::DaysOutOfRange:
                break;
            case SettingsLine::Blank:
            case SettingsLine::Unknown:
            case SettingsLine::StartPositionWithoutComma:
                // These lines change nothing in Settings and are not logged.
                continue;
        }
        ++logged;
        log.log(texts[Message::SettingsLine] + paddedIntText(logged, 2) + L": " + line);
    }
    log.log(dashLine);
}

}  // namespace tindlow
