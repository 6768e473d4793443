#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/shared_block.h"

namespace tindlow {

// The texts of an entry, named after the fields they fill.
enum class EntryText : std::uint8_t {
    Key,
    What,
    Text,
    Date,
    Time,
    Pretrigg,
    Repeat,
    Interval,
    RowNumber,
};
inline constexpr std::size_t kEntryTextCount = 9;
using EntryTextViews = std::array<std::wstring_view, kEntryTextCount>;

// The texts of one entry in one block of memory: their lengths, then their characters one after
// the other. An event file's characters are its bytes, so the texts of a line read from a file
// take one byte per character; a text with a character beyond U+00FF (one the program itself or
// a test sets) makes the whole block keep wide characters instead. Every text reads back exactly
// as it was given.
//
// An entry made from an event line thus costs one block of about the line's length instead of a
// string per text, cut from a chunk shared with the blocks of the lines around it; the texts never
// change in place (set() makes a new block), so a copy of the entry shares the block.
class EntryTexts {
  public:
    EntryTexts() = default;  // every text empty, nothing allocated
    explicit EntryTexts(const EntryTextViews& texts);

    std::size_t size(EntryText which) const;
    bool empty(EntryText which) const { return size(which) == 0; }
    wchar_t at(EntryText which, std::size_t index) const;
    std::wstring text(EntryText which) const;
    void appendTo(EntryText which, std::wstring& out) const;
    // Ordinal order, code unit by code unit, as std::wstring compares: below 0, 0 or above 0.
    int compare(EntryText which, std::wstring_view other) const;
    int compare(EntryText which, const EntryTexts& other) const;
    // How many code units at the start of the text are those of the other's same text.
    std::size_t sharedPrefix(EntryText which, const EntryTexts& other) const;
    // Replaces one text and keeps the others.
    void set(EntryText which, std::wstring_view text);

  private:
    // The block: a flags word (wide characters; long offsets), the kEntryTextCount end offsets
    // of the texts in characters, then the characters. The offsets take 16 bits each while the
    // texts together are shorter than 65,536 characters (every line of an event file is), else
    // 32 behind two bytes of padding. Read and written with memcpy, so that no object of another
    // type is ever read through the bytes.
    static constexpr std::uint16_t kWideFlag = 1;
    static constexpr std::uint16_t kLongFlag = 2;
    static constexpr std::size_t kShortHeaderBytes = (1 + kEntryTextCount) * 2;
    static constexpr std::size_t kLongHeaderBytes = (1 + kEntryTextCount) * 4;

    std::uint16_t flags() const;
    std::size_t headerBytes() const {
        return (flags() & kLongFlag) != 0 ? kLongHeaderBytes : kShortHeaderBytes;
    }
    // The end offset of text `index`.
    std::size_t end(std::size_t index) const;
    std::size_t begin(EntryText which) const;
    bool wide() const { return block_ && (flags() & kWideFlag) != 0; }
    const std::byte* characters() const { return block_.data() + headerBytes(); }

    SharedBlock block_;
};

}  // namespace tindlow
