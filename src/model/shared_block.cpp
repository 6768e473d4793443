#include "model/shared_block.h"

#include <atomic>
#include <cstring>
#include <new>

namespace tindlow {

namespace {

// A chunk: its count of users (each block cut from it, and the thread cutting from it), then
// the blocks, each behind the address of its chunk.
struct Chunk {
    std::atomic<std::size_t> users{1};
};

constexpr std::size_t kChunkBytes = std::size_t{256} << 10;
// Blocks larger than this get a chunk of their own, so that a chunk is never left mostly empty
// for one large block.
constexpr std::size_t kLargestCutBlock = kChunkBytes / 16;
constexpr std::size_t kOwnerBytes = sizeof(Chunk*);

std::byte* chunkBytes(Chunk* chunk) {
    return reinterpret_cast<std::byte*>(chunk) + sizeof(Chunk);
}

Chunk* newChunk(std::size_t capacity) {
    void* const memory = ::operator new(sizeof(Chunk) + capacity);
    return new (memory) Chunk;
}

void dropUser(Chunk* chunk) noexcept {
    if (chunk->users.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        chunk->~Chunk();
        ::operator delete(static_cast<void*>(chunk));
    }
}

Chunk* ownerOf(const std::byte* data) {
    Chunk* chunk = nullptr;
    std::memcpy(&chunk, data - kOwnerBytes, sizeof chunk);
    return chunk;
}

// The chunk this thread cuts its blocks from; it counts as one of its users until it is full.
struct Cutting {
    Chunk* chunk = nullptr;
    std::size_t used = 0;

    Cutting() = default;
    Cutting(const Cutting&) = delete;
    Cutting& operator=(const Cutting&) = delete;
    ~Cutting() {
        if (chunk != nullptr) {
            dropUser(chunk);
        }
    }

    std::byte* cut(std::size_t bytes) {
        if (chunk == nullptr || kChunkBytes - used < bytes) {
            Chunk* const fresh = newChunk(kChunkBytes);
            if (chunk != nullptr) {
                dropUser(chunk);
            }
            chunk = fresh;
            used = 0;
        }
        std::byte* const at = chunkBytes(chunk) + used;
        used += bytes;
        chunk->users.fetch_add(1, std::memory_order_relaxed);
        return at;
    }
};

thread_local Cutting cutting;

}  // namespace

SharedBlock SharedBlock::make(std::size_t bytes) {
    const std::size_t total = kOwnerBytes + bytes;
    Chunk* owner = nullptr;
    std::byte* at = nullptr;
    if (bytes > kLargestCutBlock) {
        owner = newChunk(total);
        at = chunkBytes(owner);
    } else {
        at = cutting.cut(total);
        owner = cutting.chunk;
    }
    std::memcpy(at, &owner, sizeof owner);
    return SharedBlock(at + kOwnerBytes);
}

SharedBlock::SharedBlock(const SharedBlock& other) noexcept : data_(other.data_) {
    if (data_ != nullptr) {
        ownerOf(data_)->users.fetch_add(1, std::memory_order_relaxed);
    }
}

SharedBlock& SharedBlock::operator=(const SharedBlock& other) noexcept {
    // Counted before this one lets go, which may be the same block.
    std::byte* const data = other.data_;
    if (data != nullptr) {
        ownerOf(data)->users.fetch_add(1, std::memory_order_relaxed);
    }
    release();
    data_ = data;
    return *this;
}

SharedBlock& SharedBlock::operator=(SharedBlock&& other) noexcept {
    if (this != &other) {
        release();
        data_ = other.data_;
        other.data_ = nullptr;
    }
    return *this;
}

SharedBlock::~SharedBlock() {
    release();
}

void SharedBlock::release() noexcept {
    if (data_ != nullptr) {
        dropUser(ownerOf(data_));
        data_ = nullptr;
    }
}

}  // namespace tindlow
