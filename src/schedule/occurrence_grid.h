#pragma once
#include <cstdint>
#include <optional>

#include "schedule/event_computation.h"

namespace tindlow {

// Every occurrence of an entry's rule, numbered along its grid: occurrence k lies on the k-th
// day, month or year of the grid counted from the start date, and the event times never fall
// as k grows. Unlike the occurrence that belongs to a reference date, this numbering reaches
// every occurrence, also one that lies outside its grid month (day 62 of January is in March)
// or before it (day 0 is the last day of the month before).
class OccurrenceGrid {
  public:
    explicit OccurrenceGrid(const EventRule& rule);

    // The event time of occurrence k, for k in [first(), last()].
    Moment at(std::int64_t k) const;
    std::int64_t first() const { return first_; }
    std::int64_t last() const { return last_; }
    bool empty() const { return first_ > last_; }

    // The first occurrence at or after `t`, and the last one at or before it.
    std::optional<std::int64_t> firstAtOrAfter(Moment t) const;
    std::optional<std::int64_t> lastAtOrBefore(Moment t) const;

  private:
    enum class Steps : std::uint8_t { One, Days, Months, Years };

    // The number of the grid cell that holds the moment: where a search for it starts.
    std::int64_t cellNear(Moment t) const;
    DayNumber dayOf(std::int64_t k) const;

    EventRule rule_;
    Steps steps_ = Steps::One;
    std::int64_t step_ = 1;
    std::int64_t origin_ = 0;  // the start's day number, month count or year
    std::int64_t first_ = 0;
    std::int64_t last_ = -1;
    Moment single_ = 0.0;  // the one event time of a rule without grid
};

}  // namespace tindlow
