/*
 * Stores each appended line's characters in the last of a list of large byte blocks and records
 * where they lie in a Place, so a line is read back by its index alone. room() hands out space at
 * the end of the current block, starting a new block when the line does not fit. It also writes
 * the block number and offset into the Place. append() picks the narrow or wide form and fills
 * that space. Blocks are held through unique_ptr, so growing blocks_ moves only pointers and never
 * the stored characters.
 */
#include "model/line_store.h"

#include "model/narrow_text.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace tindlow {

std::byte* LineStore::room(std::size_t bytes, Place& place) {
    // A line that does not fit in what is left starts a new block; the rest of the old one stays
    // unused.
    if (blocks_.empty() || blocks_.back().capacity - blocks_.back().used < bytes) {
        // The block number must fit the 32-bit field of Place.
        if (blocks_.size() >= std::numeric_limits<std::uint32_t>::max()) {
            throw std::length_error("line store full");
        }
        Block block;
        // A line larger than kBlockBytes gets a block of exactly its size, which is then full, so
        // the next line starts another block.
        block.capacity = std::max(bytes, kBlockBytes);
        block.bytes = std::make_unique_for_overwrite<std::byte[]>(block.capacity);
        blocks_.push_back(std::move(block));
    }
    Block& block = blocks_.back();
    place.block = static_cast<std::uint32_t>(blocks_.size() - 1);
    // A block holds at most kBlockBytes before a new one starts, or one line of its own: the
    // offset of a line is then below kBlockBytes or 0.
    place.offset = static_cast<std::uint32_t>(block.used);
    block.used += bytes;
    return block.bytes.get() + place.offset;
}

void LineStore::append(std::wstring_view line) {
    if (line.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("line too long");
    }
    Place place{};
    place.length = static_cast<std::uint32_t>(line.size());
    place.wide = allFitOneByte(line) ? 0 : 1;
    // An empty line takes no room; its block and offset are never read, because appendTo() returns
    // at length 0.
    if (line.empty()) {
        place.block = 0;
        place.offset = 0;
    } else if (place.wide != 0) {
        putWide(line, room(line.size() * sizeof(wchar_t), place));
    } else {
        putNarrow(line, room(line.size(), place));
    }
    places_.push_back(place);
}

void LineStore::clear() {
    // shrink_to_fit asks to give the memory back instead of keeping the capacity for a next fill.
    places_.clear();
    places_.shrink_to_fit();
    blocks_.clear();
    blocks_.shrink_to_fit();
}

void LineStore::appendTo(std::size_t index, std::wstring& out) const {
    if (index >= places_.size()) {
        return;
    }
    const Place& place = places_[index];
    if (place.length == 0) {
        return;
    }
    const std::byte* const bytes = blocks_[place.block].bytes.get() + place.offset;
    (place.wide != 0 ? appendWide : appendNarrow)(bytes, place.length, out);
}

}  // namespace tindlow
