#include "schedule/given_reminders.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "model/calendar.h"
#include "model/lenient_number.h"
#include "model/text_files.h"
#include "model/text_forms.h"
#include "schedule/event_computation.h"
#include "schedule/occurrence_grid.h"

namespace tindlow {

namespace {

// Whether reminders last given at `givenSec` were given for the entry's current occurrence, for
// a record that does not know its event time. Every change of day reloads the entries, so a
// reminder is always given for the occurrence that the entry has on the day it is given; that
// occurrence is computed again here and compared.
bool givenOnTheCurrentOccurrence(const ReminderEntry& entry, Moment givenSec) {
    return eventTimeOf(eventRuleOf(entry), dateOfSeconds(givenSec)) == entry.state.nextEventTimeSec;
}

// The readable rest of the log line for an entry, as 8-bit text keeps it: a description read
// back from the file is then the same text.
std::wstring descriptionOf(const ReminderEntry& entry) {
    return decodeByteText(encodeByteText(
        L" [Key] [remindMatrix] [lastOutputSec] weitere Informationen: " + entry.sWhat() +
        entry.sText() + L"; Datei: " + entry.sFile() + L"; Zeile: " + entry.sRowNumber()));
}

// How long after an occurrence of the entry at `eventTimeSec` its reminders may still come: its
// window ends before the next occurrence's begins, and with the end of the day in which the
// longest post-event period ends.
Duration keepForOf(const ReminderEntry& entry, Moment eventTimeSec) {
    const Duration longest = kLongestRemindHours * 3600.0;
    const OccurrenceGrid grid(eventRuleOf(entry));
    std::optional<std::int64_t> next = grid.firstAtOrAfter(eventTimeSec);
    if (next && !(grid.at(*next) > eventTimeSec)) {
        next = *next < grid.last() ? std::optional<std::int64_t>(*next + 1) : std::nullopt;
    }
    if (!next) {
        return longest;
    }
    return std::min(longest, Duration((grid.at(*next) - eventTimeSec).seconds));
}

}  // namespace

std::int64_t GivenReminders::centisecondsOf(Moment eventTimeSec) {
    // Event times lie within never and its negative; anything else (a hand-edited file) is
    // brought there. Compared as the log writes them, so that a time read back from the file is
    // the same occurrence.
    return std::llround(leadingDouble(fixed2Text(boundedMoment(eventTimeSec).seconds)) * 100.0);
}

void GivenReminders::merge(const RecordKey& occurrence, const State& state) {
    auto [at, inserted] = records_.try_emplace(occurrence, state);
    if (inserted) {
        return;
    }
    // The held record keeps its keepFor: the one coming in is read from the file, or measured
    // from the same entry.
    State& held = at->second;
    held.matrix |= state.matrix;
    held.lastOutputSec = std::max(held.lastOutputSec, state.lastOutputSec);
    if (held.description.empty()) {
        held.description = state.description;
    }
}

std::pair<GivenReminders::RecordKey, GivenReminders::State> GivenReminders::recordOf(
    const std::wstring& key, const ReminderEntry& entry) {
    return {RecordKey{key, true, centisecondsOf(entry.state.nextEventTimeSec)},
            State{entry.state.remindMatrix, entry.state.lastOutputSec, entry.state.nextEventTimeSec,
                  descriptionOf(entry)}};
}

void GivenReminders::takeFrom(const Dictionary& today) {
    for (const ReminderEntry& entry : today) {
        record(entry);
    }
}

void GivenReminders::record(const ReminderEntry& entry) {
    if (entry.state.remindMatrix == 0 || entry.compareKey(kTestReminderKey) == 0) {
        return;
    }
    auto [occurrence, state] = recordOf(entry.sKey(), entry);
    std::wstring description = state.description;
    const Duration keepFor = keepForOf(entry, entry.state.nextEventTimeSec);
    merge(occurrence, state);
    // The entry's texts are the latest ones, and its rule tells how long the record matters.
    State& held = records_[occurrence];
    held.description = std::move(description);
    held.keepFor = keepFor;
}

void GivenReminders::add(const std::wstring& key, const Moment* eventTimeSec, std::uint32_t matrix,
                         Moment lastOutputSec, const std::wstring& description) {
    if (eventTimeSec != nullptr) {
        const Moment event = boundedMoment(*eventTimeSec);
        merge({key, true, centisecondsOf(event)}, State{matrix, lastOutputSec, event, description});
        return;
    }
    for (auto at = records_.lower_bound({key, true, std::numeric_limits<std::int64_t>::min()});
         at != records_.end() && at->first.key == key; ++at) {
        const State& held = at->second;
        if (at->first.eventTimeKnown && (held.matrix & matrix) == matrix &&
            held.lastOutputSec >= lastOutputSec) {
            return;
        }
    }
    merge({key, false, 0}, State{matrix, lastOutputSec, 0.0, description});
}

bool GivenReminders::sameOccurrence(const RecordKey& occurrence, const State& state,
                                    const ReminderEntry& entry) {
    if (occurrence.eventTimeKnown) {
        return occurrence.eventCentiseconds == centisecondsOf(entry.state.nextEventTimeSec);
    }
    return givenOnTheCurrentOccurrence(entry, state.lastOutputSec);
}

void GivenReminders::measureRetention(const Dictionary& complete) {
    for (auto& [occurrence, state] : records_) {
        const ReminderEntry* entry = complete.find(occurrence.key);
        state.keepFor = entry == nullptr
                            ? Duration(0.0)
                            : keepForOf(*entry, occurrence.eventTimeKnown ? state.eventTimeSec
                                                                          : state.lastOutputSec);
    }
}

std::size_t GivenReminders::dropOutdated(const Dictionary& today, Moment nowSec,
                                         Duration defaultPostTrigger) {
    return std::erase_if(records_, [&](const auto& record) {
        const auto& [occurrence, state] = record;
        const Moment latest = occurrence.eventTimeKnown
                                  ? std::max(state.lastOutputSec, state.eventTimeSec)
                                  : state.lastOutputSec;
        // A day more than the time the occurrence may be reminded of: its reminder may come
        // until the end of the day that time ends in, and a clock set back over midnight brings
        // the day before back.
        const Duration keepFor = std::max(state.keepFor, defaultPostTrigger);
        if (!(nowSec > latest + keepFor + kSecondsPerDay)) {
            return false;
        }
        // An occurrence can stay current longer (a long pre-event slice): its state must stay.
        const ReminderEntry* entry = today.find(occurrence.key);
        return entry == nullptr || !sameOccurrence(occurrence, state, *entry);
    });
}

void GivenReminders::giveBackTo(Dictionary& today) {
    for (ReminderEntry& entry : today) {
        giveBackTo(entry);
    }
}

void GivenReminders::giveBackTo(ReminderEntry& entry) {
    const std::wstring key = entry.sKey();
    // A record without event time that matches becomes the record of the occurrence, now that
    // it is known; then every record of that occurrence goes back.
    const auto old = records_.find({key, false, 0});
    if (old != records_.end() && sameOccurrence(old->first, old->second, entry)) {
        State state = old->second;
        state.eventTimeSec = entry.state.nextEventTimeSec;
        records_.erase(old);
        merge({key, true, centisecondsOf(entry.state.nextEventTimeSec)}, state);
    }
    const auto found = records_.find({key, true, centisecondsOf(entry.state.nextEventTimeSec)});
    if (found != records_.end()) {
        entry.state.remindMatrix |= found->second.matrix;
        entry.state.lastOutputSec =
            std::max(entry.state.lastOutputSec, found->second.lastOutputSec);
    }
}

bool GivenReminders::heldBy(const GivenReminders& other) const {
    auto holds = [&](const RecordKey& occurrence, const State& state) {
        const auto found = other.records_.find(occurrence);
        return found != other.records_.end() &&
               (found->second.matrix & state.matrix) == state.matrix &&
               found->second.lastOutputSec >= state.lastOutputSec;
    };
    // A record that was carried over from a line without event time is held by that line.
    return std::all_of(records_.begin(), records_.end(), [&](const auto& record) {
        return holds(record.first, record.second) ||
               (record.first.eventTimeKnown && holds({record.first.key, false, 0}, record.second));
    });
}

}  // namespace tindlow
