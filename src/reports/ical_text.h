#pragma once
#include <string>
#include <string_view>

namespace tindlow {

// The pieces of an iCalendar (RFC 5545) file that are about text, not about calendars.

// A TEXT value: backslash, semicolon and comma escaped, every line end (CR LF, LF or CR) as \n.
std::string icalEscapedText(std::string_view utf8);

// One content line as it is written: folded after every 75 octets (never inside a UTF-8
// character) with CR LF and one blank, and ended with CR LF.
std::string icalFoldedLine(std::string_view line);

// A UID from a reminder key: the same key always gives the same UID, two keys never the same.
// Letters, digits and ".-_:" stay; every other octet of the key's UTF-8 is written %XX.
std::string icalUidOfKey(std::string_view utf8Key);

// "DD.MM.YYYY hh:mm:ss" as a local DATE-TIME without zone: "YYYYMMDDThhmmss". Empty for any
// other text, such as a date beyond the year 9999.
std::string icalDateTimeOf(std::wstring_view dateTime);

}  // namespace tindlow
