#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tindlow {

// Lines kept once and compactly (the log list's, the lines of a date simulation): a line whose
// characters all fit in one byte (every line read from an event file does) takes one byte a
// character, any other line its wide characters. Lines go into large blocks that are never moved,
// so that a growing store never holds a line twice, not even for a moment; a line longer than a
// block gets a block of its own. Every line reads back exactly as it was given.
class LineStore {
  public:
    void append(std::wstring_view line);
    std::size_t size() const { return places_.size(); }
    bool empty() const { return places_.empty(); }
    void clear();
    // Appends line `index` to `out`; nothing when there is no such line.
    void appendTo(std::size_t index, std::wstring& out) const;

  private:
    static constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

    struct Place {
        std::uint32_t block;
        std::uint32_t offset;  // in bytes, within the block
        std::uint32_t length;  // in characters
        std::uint32_t wide;    // 1 when the characters are kept wide
    };
    struct Block {
        std::unique_ptr<std::byte[]> bytes;
        std::size_t capacity = 0;
        std::size_t used = 0;
    };

    std::byte* room(std::size_t bytes, Place& place);

    std::vector<Block> blocks_;
    std::deque<Place> places_;
};

}  // namespace tindlow
