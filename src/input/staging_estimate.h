#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace tindlow {

// How many entries the rest of an event file will stage, told from its first lines and its size,
// so that the staging can make room for them at once instead of growing step by step.
class StagingEstimate {
  public:
    static constexpr std::size_t kSampleLines = 1024;

    // The file's size, where the file system could tell it.
    explicit StagingEstimate(std::optional<std::uint64_t> fileBytes) : fileBytes_(fileBytes) {}

    // A line of `bytes` bytes (without its line end) is about to be handled; `staged` entries
    // are staged so far, those of earlier files included. Answers, once, after the sample lines
    // of a large file, how many entries to expect from the rest of it; otherwise 0.
    std::size_t lineRead(std::size_t bytes, std::size_t staged) {
        if (!fileBytes_) {
            return 0;
        }
        if (lines_ == 0) {
            stagedAtStart_ = staged;
        }
        bytesSeen_ += bytes + 1;
        if (++lines_ != kSampleLines + 1 || staged <= stagedAtStart_ || *fileBytes_ <= bytesSeen_) {
            return 0;
        }
        const double rest = static_cast<double>(*fileBytes_ - bytesSeen_);
        const double rate =
            static_cast<double>(staged - stagedAtStart_) / static_cast<double>(bytesSeen_);
        // A tenth more than the sample promises, and never more than one entry for every 16
        // bytes left, however short the sample's lines were.
        const double expected = std::min(rest * rate * 1.1, rest / 16.0);
        return static_cast<std::size_t>(expected);
    }

  private:
    std::optional<std::uint64_t> fileBytes_;
    std::size_t stagedAtStart_ = 0;  // entries staged before the file's first line
    std::uint64_t bytesSeen_ = 0;
    std::size_t lines_ = 0;
};

}  // namespace tindlow
