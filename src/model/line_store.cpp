#include "model/line_store.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace tindlow {

namespace {

bool fitsOneByte(wchar_t c) {
    // wchar_t is signed on some platforms: a negative one does not fit either.
    return static_cast<std::uint32_t>(c) <= 0xFF;
}

}  // namespace

std::byte* LineStore::room(std::size_t bytes, Place& place) {
    if (blocks_.empty() || blocks_.back().capacity - blocks_.back().used < bytes) {
        if (blocks_.size() >= std::numeric_limits<std::uint32_t>::max()) {
            throw std::length_error("line store full");
        }
        Block block;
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
    place.wide = std::all_of(line.begin(), line.end(), fitsOneByte) ? 0 : 1;
    if (line.empty()) {
        place.block = 0;
        place.offset = 0;
    } else if (place.wide != 0) {
        std::memcpy(room(line.size() * sizeof(wchar_t), place), line.data(),
                    line.size() * sizeof(wchar_t));
    } else {
        std::transform(line.begin(), line.end(), room(line.size(), place),
                       [](wchar_t c) { return static_cast<std::byte>(c); });
    }
    places_.push_back(place);
}

void LineStore::clear() {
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
    const std::size_t start = out.size();
    out.resize(start + place.length);
    if (place.wide != 0) {
        std::memcpy(out.data() + start, bytes, place.length * sizeof(wchar_t));
    } else {
        std::transform(bytes, bytes + place.length,
                       out.begin() + static_cast<std::ptrdiff_t>(start),
                       [](std::byte b) { return static_cast<wchar_t>(b); });
    }
}

}  // namespace tindlow
