#include <gtest/gtest.h>

#include <optional>

#include "input/staging_estimate.h"

namespace tindlow {
namespace {

// Feeds the sample lines (every `entryEvery`-th of them staging an entry) and the next one;
// answers what the estimate said at each.
std::size_t estimateAfterSample(std::optional<std::uint64_t> fileBytes, std::size_t lineBytes,
                                std::size_t entryEvery, std::size_t stagedBefore = 0) {
    StagingEstimate estimate(fileBytes);
    std::size_t staged = stagedBefore;
    std::size_t said = 0;
    for (std::size_t line = 0; line <= StagingEstimate::kSampleLines; ++line) {
        const std::size_t answer = estimate.lineRead(lineBytes, staged);
        EXPECT_TRUE(answer == 0 || line == StagingEstimate::kSampleLines) << line;
        said += answer;
        if (entryEvery != 0 && line % entryEvery == 0) {
            ++staged;
        }
    }
    for (int more = 0; more < 10; ++more) {
        EXPECT_EQ(estimate.lineRead(lineBytes, staged), 0u);
    }
    return said;
}

TEST(StagingEstimate, ExpectsTheSamplesRateForTheRestOfTheFile) {
    // 100 MB of 99-byte lines (100 with the line end), every one an entry: about a million.
    const std::size_t lines = estimateAfterSample(100'000'000, 99, 1);
    EXPECT_GE(lines, 999'000u);
    EXPECT_LE(lines, 1'110'000u);
    // Every other line an entry, entries of earlier files not counted.
    const std::size_t half = estimateAfterSample(100'000'000, 99, 2, 5000);
    EXPECT_GE(half, 499'000u);
    EXPECT_LE(half, 555'000u);
}

TEST(StagingEstimate, SaysNothingWhereItCannotTell) {
    EXPECT_EQ(estimateAfterSample(std::nullopt, 99, 1), 0u);  // size unknown
    EXPECT_EQ(estimateAfterSample(50'000, 99, 1), 0u);        // smaller than its sample
    EXPECT_EQ(estimateAfterSample(100'000'000, 99, 0), 0u);   // no entry in the sample
    // Lines of no length promise at most one entry for every 16 bytes left.
    EXPECT_LE(estimateAfterSample(1'000'000'000, 0, 1), 1'000'000'000u / 16);
}

}  // namespace
}  // namespace tindlow
