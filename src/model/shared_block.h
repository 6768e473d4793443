#pragma once
#include <cstddef>

namespace tindlow {

// A block of bytes that is written once, when it is made, and then only read: copying it shares
// it, and it goes away with its last copy.
//
// Blocks are cut side by side from large chunks, one allocation per chunk instead of one per
// block: the many small blocks of a loading then cost neither an allocation nor an allocator's
// header each, and lie densely in memory. A chunk goes back to the system once no block cut from
// it is in use any more. Each thread cuts from a chunk of its own; copies may be made and
// dropped on any thread.
class SharedBlock {
  public:
    SharedBlock() = default;
    // A new block of `bytes` bytes, not initialised; `bytes` is more than 0.
    static SharedBlock make(std::size_t bytes);

    SharedBlock(const SharedBlock& other) noexcept;
    SharedBlock(SharedBlock&& other) noexcept : data_(other.data_) { other.data_ = nullptr; }
    SharedBlock& operator=(const SharedBlock& other) noexcept;
    SharedBlock& operator=(SharedBlock&& other) noexcept;
    ~SharedBlock();

    const std::byte* data() const { return data_; }
    // For filling a block just made, before it is copied.
    std::byte* writableData() { return data_; }
    explicit operator bool() const { return data_ != nullptr; }

  private:
    explicit SharedBlock(std::byte* data) : data_(data) {}
    void release() noexcept;

    std::byte* data_ = nullptr;
};

}  // namespace tindlow
