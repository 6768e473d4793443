/*
 * Packs an entry's nine texts into one shared block and reads them back without building a string
 * per text. The constructor measures every text to choose one byte or one wchar_t per character,
 * and 16- or 32-bit end offsets. It then writes the flags word, the running end offsets and the
 * characters, and every reader goes through flags() to learn that layout again. Comparisons and
 * sharedPrefix() take a byte-wise path when the texts are narrow and go through at() per code unit
 * otherwise. set() never edits the block: it builds a new one and assigns it.
 */
#include "model/entry_texts.h"

#include "model/narrow_text.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace tindlow {

namespace {

std::size_t index(EntryText which) {
    return static_cast<std::size_t>(which);
}

int ordered(std::size_t a, std::size_t b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

EntryTexts::EntryTexts(const EntryTextViews& texts) {
    std::size_t total = 0;
    bool anyWide = false;
    for (const std::wstring_view text : texts) {
        total += text.size();
        anyWide = anyWide || !allFitOneByte(text);
    }
    // All texts empty: the block stays null as after default construction, and size() answers 0
    // for every text without reading a header.
    if (total == 0) {
        return;
    }
    // Offsets are at most 32 bits wide, so a longer total could not be recorded.
    if (total > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("entry texts too long");
    }
    // One flag covers the whole block, so a single character beyond U+00FF makes every text wide.
    const std::size_t unit = anyWide ? sizeof(wchar_t) : 1;
    // Example: texts of 10 and 65,530 narrow characters total 65,540, above 65,535, so each offset
    // takes 32 bits and the header grows from 20 to 40 bytes.
    const bool longOffsets = total > std::numeric_limits<std::uint16_t>::max();
    const std::size_t header = longOffsets ? kLongHeaderBytes : kShortHeaderBytes;
    block_ = SharedBlock::make(header + total * unit);
    std::byte* const out = block_.writableData();
    const std::uint16_t flagWord =
        static_cast<std::uint16_t>((anyWide ? kWideFlag : 0) | (longOffsets ? kLongFlag : 0));
    std::memcpy(out, &flagWord, sizeof flagWord);
    std::size_t end = 0;
    for (std::size_t i = 0; i < kEntryTextCount; ++i) {
        const std::wstring_view text = texts[i];
        // Texts follow one another with no separator; `end` counts characters, and `unit` turns it
        // into bytes.
        std::byte* const at = out + header + end * unit;
        (anyWide ? putWide : putNarrow)(text, at);
        end += text.size();
        // Slot i holds the running end of text i, so Key "ab" then What "cde" store 2 and 5. In
        // the long layout the slots start at byte 4, past the flags word and two bytes of padding.
        if (longOffsets) {
            const auto word = static_cast<std::uint32_t>(end);
            std::memcpy(out + 4 + i * sizeof word, &word, sizeof word);
        } else {
            const auto word = static_cast<std::uint16_t>(end);
            std::memcpy(out + 2 + i * sizeof word, &word, sizeof word);
        }
    }
}

std::uint16_t EntryTexts::flags() const {
    std::uint16_t value = 0;
    std::memcpy(&value, block_.data(), sizeof value);
    return value;
}

std::size_t EntryTexts::end(std::size_t at) const {
    if ((flags() & kLongFlag) != 0) {
        std::uint32_t value = 0;
        std::memcpy(&value, block_.data() + 4 + at * sizeof value, sizeof value);
        return value;
    }
    std::uint16_t value = 0;
    std::memcpy(&value, block_.data() + 2 + at * sizeof value, sizeof value);
    return value;
}

// Text 0 starts at 0, and every later text starts where the one before it ends.
std::size_t EntryTexts::begin(EntryText which) const {
    const std::size_t i = index(which);
    return i == 0 ? 0 : end(i - 1);
}

std::size_t EntryTexts::size(EntryText which) const {
    // This check is what lets a default-constructed object answer for every text; end() reads the
    // header and needs a block.
    if (!block_) {
        return 0;
    }
    return end(index(which)) - begin(which);
}

wchar_t EntryTexts::at(EntryText which, std::size_t at) const {
    // `at` must be below size(which): the position is not checked against the end of the text.
    const std::size_t position = begin(which) + at;
    if (wide()) {
        wchar_t c = 0;
        std::memcpy(&c, characters() + position * sizeof(wchar_t), sizeof c);
        return c;
    }
    return unitOfByte(characters()[position]);
}

void EntryTexts::appendTo(EntryText which, std::wstring& out) const {
    const std::size_t count = size(which);
    // Returning here keeps characters() from being reached, because it reads the flags word and so
    // needs a block.
    if (count == 0) {
        return;
    }
    if (wide()) {
        appendWide(characters() + begin(which) * sizeof(wchar_t), count, out);
    } else {
        appendNarrow(characters() + begin(which), count, out);
    }
}

std::wstring EntryTexts::text(EntryText which) const {
    std::wstring out;
    appendTo(which, out);
    return out;
}

// Compares the common length unit by unit, and on a tie the shorter text orders first, as
// std::wstring does: "ab" against L"abc" gives -1.
int EntryTexts::compare(EntryText which, std::wstring_view other) const {
    const std::size_t count = size(which);
    const std::size_t common = std::min(count, other.size());
    // Narrow path: walks the bytes from one start position instead of recomputing begin() for each
    // character in at().
    if (common > 0 && !wide()) {
        const std::byte* const first = characters() + begin(which);
        for (std::size_t i = 0; i < common; ++i) {
            const wchar_t c = unitOfByte(first[i]);
            if (c != other[i]) {
                return c < other[i] ? -1 : 1;
            }
        }
        return ordered(count, other.size());
    }
    for (std::size_t i = 0; i < common; ++i) {
        const wchar_t c = at(which, i);
        if (c != other[i]) {
            return c < other[i] ? -1 : 1;
        }
    }
    return ordered(count, other.size());
}

std::size_t EntryTexts::sharedPrefix(EntryText which, const EntryTexts& other) const {
    const std::size_t common = std::min(size(which), other.size(which));
    // Bytes are equal exactly when their code units are, so std::mismatch on the raw bytes counts
    // the shared units. This path is taken only when both texts are narrow, because the two forms
    // use different widths.
    if (common > 0 && !wide() && !other.wide()) {
        const std::byte* const a = characters() + begin(which);
        const std::byte* const b = other.characters() + other.begin(which);
        return static_cast<std::size_t>(std::mismatch(a, a + common, b).first - a);
    }
    std::size_t i = 0;
    while (i < common && at(which, i) == other.at(which, i)) {
        ++i;
    }
    return i;
}

int EntryTexts::compare(EntryText which, const EntryTexts& other) const {
    const std::size_t count = size(which);
    const std::size_t otherCount = other.size(which);
    const std::size_t common = std::min(count, otherCount);
    // A narrow text and a wide one cannot be compared byte by byte, so a mixed pair takes the loop
    // below.
    if (common > 0 && !wide() && !other.wide()) {
        // Bytes compare as the characters they stand for.
        const int byBytes = std::memcmp(characters() + begin(which),
                                        other.characters() + other.begin(which), common);
        if (byBytes != 0) {
            return byBytes < 0 ? -1 : 1;
        }
        return ordered(count, otherCount);
    }
    for (std::size_t i = 0; i < common; ++i) {
        const wchar_t a = at(which, i);
        const wchar_t b = other.at(which, i);
        if (a != b) {
            return a < b ? -1 : 1;
        }
    }
    return ordered(count, otherCount);
}

void EntryTexts::set(EntryText which, std::wstring_view text) {
    // The stored characters may be single bytes, so each text is copied out into a string to get a
    // wstring_view to rebuild from. The rebuild chooses the layout again: setting a wide text
    // widens the block, and replacing the only wide one narrows it.
    std::array<std::wstring, kEntryTextCount> texts;
    EntryTextViews views;
    for (std::size_t i = 0; i < kEntryTextCount; ++i) {
        texts[i] = this->text(static_cast<EntryText>(i));
        views[i] = texts[i];
    }
    views[index(which)] = text;
    *this = EntryTexts(views);
}

}  // namespace tindlow
