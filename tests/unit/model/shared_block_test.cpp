#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "model/shared_block.h"

namespace tindlow {
namespace {

SharedBlock blockOf(const std::string& text) {
    SharedBlock block = SharedBlock::make(text.size());
    std::memcpy(block.writableData(), text.data(), text.size());
    return block;
}

std::string textOf(const SharedBlock& block, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(block.data()), size);
}

// Blocks of every size, small ones from shared chunks and large ones alone, read back as they
// were written while their neighbours come and go; copies share the bytes and outlive the
// original. Under the address sanitizer a chunk freed too early or never is reported.
TEST(SharedBlock, BlocksKeepTheirBytesWhileNeighboursComeAndGo) {
    std::vector<std::string> texts;
    std::vector<SharedBlock> blocks;
    for (std::size_t i = 0; i < 20000; ++i) {
        const std::size_t size = i % 997 == 0 ? 100000 + i : 1 + i % 300;
        texts.push_back(std::string(size, static_cast<char>('a' + i % 26)));
        blocks.push_back(blockOf(texts.back()));
    }
    std::vector<SharedBlock> copies;
    for (std::size_t i = 0; i < blocks.size(); i += 3) {
        copies.push_back(blocks[i]);
        EXPECT_EQ(copies.back().data(), blocks[i].data());
    }
    // Every other block goes; the copies hold theirs.
    for (std::size_t i = 0; i < blocks.size(); i += 2) {
        blocks[i] = SharedBlock();
    }
    for (std::size_t i = 1; i < blocks.size(); i += 2) {
        ASSERT_EQ(textOf(blocks[i], texts[i].size()), texts[i]) << i;
    }
    blocks.clear();
    for (std::size_t i = 0; i < copies.size(); ++i) {
        ASSERT_EQ(textOf(copies[i], texts[i * 3].size()), texts[i * 3]) << i;
    }
    SharedBlock moved = std::move(copies.front());
    EXPECT_FALSE(copies.front());
    copies.front() = moved;
    copies.front() = copies.front();
    EXPECT_EQ(textOf(copies.front(), texts[0].size()), texts[0]);
}

// Blocks made on one thread are copied and dropped on others, and outlive the thread that
// made them.
TEST(SharedBlock, CopiesMayBeDroppedOnAnyThread) {
    std::vector<SharedBlock> made;
    std::thread maker([&made] {
        for (int i = 0; i < 5000; ++i) {
            made.push_back(blockOf("block " + std::to_string(i)));
        }
    });
    maker.join();
    std::vector<std::thread> droppers;
    for (int t = 0; t < 4; ++t) {
        droppers.emplace_back([copies = made]() mutable { copies.clear(); });
    }
    for (std::thread& dropper : droppers) {
        dropper.join();
    }
    EXPECT_EQ(textOf(made[4999], 10), "block 4999");
}

}  // namespace
}  // namespace tindlow
