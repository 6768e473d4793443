#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "model/reminder_entry.h"

namespace tindlow {

// The data lines of a loading that carry a key but became no entry: a comment, "-1", an interval
// column or key refused, a line without a date, a line of defaults. The key lookup finds their
// keys as it finds those of the entries, so the user can still open such a line's workbook.
class SkippedLines {
  public:
    struct Line {
        std::wstring key;
        SharedPath file;
        std::wstring rowNumber;
    };

    void add(std::wstring_view key, const SharedPath& file, std::wstring_view rowNumber) {
        lines_.push_back({std::wstring(key), file, std::wstring(rowNumber)});
    }
    void clear() { lines_.clear(); }
    // The last line read that carries the key; nullptr when none does.
    const Line* findLast(std::wstring_view key) const {
        for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
            if (line->key == key) {
                return &*line;
            }
        }
        return nullptr;
    }
    std::size_t size() const { return lines_.size(); }

  private:
    std::vector<Line> lines_;
};

}  // namespace tindlow
