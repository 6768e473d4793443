/*
 * Turns text into the pieces of an iCalendar file: escaped TEXT values, folded content lines ended
 * with CR LF, UIDs built from reminder keys, and floating date-times. The functions share no
 * state, so the writer can call them in any order: usually it escapes a value, builds the property
 * line and then folds it.
 */
#include "reports/ical_text.h"

namespace tindlow {

std::string icalEscapedText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() + 8);
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case ';':
                out += "\\;";
                break;
            case ',':
                out += "\\,";
                break;
            case '\r':
                // A CR LF pair becomes one \n, not two.
                if (i + 1 < utf8.size() && utf8[i + 1] == '\n') {
                    ++i;
                }
                out += "\\n";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string icalFoldedLine(std::string_view line) {
    constexpr std::size_t kFirstOctets = 75;
    // A continuation line starts with its blank, which counts.
    constexpr std::size_t kFurtherOctets = 74;
    std::string out;
    // Each fold adds three octets: CR, LF and the blank.
    out.reserve(line.size() + line.size() / kFurtherOctets * 3 + 2);
    std::size_t limit = kFirstOctets;
    while (line.size() > limit) {
        std::size_t cut = limit;
        // Back to the first octet of the character that would be cut.
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        if (cut == 0) {
            cut = limit;  // not UTF-8 at all: cut anywhere rather than never
        }
        out.append(line.substr(0, cut));
        out += "\r\n ";
        line.remove_prefix(cut);
        limit = kFurtherOctets;
    }
    out.append(line);
    out += "\r\n";
    return out;
}

std::string icalUidOfKey(std::string_view utf8Key) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uid = "tindlow-";
    for (const char c : utf8Key) {
        const auto octet = static_cast<unsigned char>(c);
        const bool plain = (octet >= 'a' && octet <= 'z') || (octet >= 'A' && octet <= 'Z') ||
                           (octet >= '0' && octet <= '9') || octet == '.' || octet == '-' ||
                           octet == '_' || octet == ':';
        if (plain) {
            uid += c;
        } else {
            // '%' itself is written %25, so an encoded octet can never be confused with a key's
            // own text, which keeps distinct keys distinct.
            uid += '%';
            uid += kHex[octet >> 4];
            uid += kHex[octet & 0x0F];
        }
    }
    return uid;
}

std::string icalDateTimeOf(std::wstring_view dateTime) {
    // DD.MM.YYYY hh:mm:ss
    //  0  3    8  11 14 17
    static constexpr std::wstring_view kForm = L"00.00.0000 00:00:00";
    if (dateTime.size() != kForm.size()) {
        return std::string();
    }
    for (std::size_t i = 0; i < kForm.size(); ++i) {
        const bool digit = dateTime[i] >= L'0' && dateTime[i] <= L'9';
        // A '0' in the form marks a digit place; every other place must hold that very character.
        if (kForm[i] == L'0' ? !digit : dateTime[i] != kForm[i]) {
            return std::string();
        }
    }
    const auto take = [&dateTime](std::size_t at, std::size_t count) {
        std::string part;
        for (std::size_t i = at; i < at + count; ++i) {
            part += static_cast<char>(dateTime[i]);
        }
        return part;
    };
    // Year from places 6 to 9, month from 3 and 4, day from 0 and 1, then the time with its colons
    // removed.
    return take(6, 4) + take(3, 2) + take(0, 2) + "T" + take(11, 2) + take(14, 2) + take(17, 2);
}

}  // namespace tindlow
