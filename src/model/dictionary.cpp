#include "model/dictionary.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

namespace tindlow {

namespace {

bool keyLess(const ReminderEntry& a, const ReminderEntry& b) {
    return a.compareKey(b) < 0;
}

// The code units of a key from `offset` on, eight of them packed into one number whose order is
// that of the keys as far as it goes: each unit is mapped into 8 bits without changing its order
// (the units of event files, bytes, keep theirs apart up to U+00FD; larger ones share the top)
// and the end of the key gives 0. Equal numbers say nothing; the keys are then compared whole.
std::uint64_t orderPrefix(const EntryTexts& texts, std::size_t offset) {
    const std::size_t size = texts.size(EntryText::Key);
    std::uint64_t prefix = 0;
    for (std::size_t i = offset; i < offset + 8; ++i) {
        std::int64_t unit = 0;
        if (i < size) {
            const auto c = static_cast<std::int64_t>(texts.at(EntryText::Key, i));
            unit = std::clamp<std::int64_t>(c, 0, 0xFE) + 1;
        }
        prefix = (prefix << 8) | static_cast<std::uint64_t>(unit);
    }
    return prefix;
}

}  // namespace

ReminderEntry& Dictionary::store(ReminderEntry entry) {
    auto at = std::lower_bound(entries_.begin(), entries_.end(), entry, keyLess);
    if (at != entries_.end() && at->compareKey(entry) == 0) {
        *at = std::move(entry);
    } else {
        at = entries_.insert(at, std::move(entry));
    }
    return *at;
}

void Dictionary::sortStaged(std::vector<Replaced>* replacedOut) {
    // Keys staged in ascending order, as most event files list them, stay as they are.
    const auto notAscending = [](const ReminderEntry& a, const ReminderEntry& b) {
        return a.compareKey(b) >= 0;
    };
    if (std::adjacent_find(staged_.begin(), staged_.end(), notAscending) == staged_.end()) {
        return;
    }
    // The prefix all staged keys share says nothing about their order.
    const EntryTexts& first = staged_.front().texts();
    std::size_t shared = first.size(EntryText::Key);
    for (const ReminderEntry& entry : staged_) {
        shared = std::min(shared, entry.texts().sharedPrefix(EntryText::Key, first));
    }
    struct Place {
        std::uint64_t prefix;
        std::size_t index;
    };
    std::vector<Place> order;
    order.reserve(staged_.size());
    for (std::size_t i = 0; i < staged_.size(); ++i) {
        order.push_back({orderPrefix(staged_[i].texts(), shared), i});
    }
    // By key, and keys staged more than once in the order they were staged.
    std::sort(order.begin(), order.end(), [this](const Place& a, const Place& b) {
        if (a.prefix != b.prefix) {
            return a.prefix < b.prefix;
        }
        const int byKey = staged_[a.index].compareKey(staged_[b.index]);
        return byKey != 0 ? byKey < 0 : a.index < b.index;
    });
    // Where each entry comes from: the last of each key in key order, then the ones a later
    // line of their key replaced, which are dropped.
    std::vector<std::size_t> source;
    source.reserve(order.size());
    std::vector<std::size_t> replaced;
    // For each of `replaced`, where the entry kept under its key was staged.
    std::vector<std::size_t> keptAt;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::size_t from = order[i].index;
        // Keys of different prefixes differ; only equal prefixes need the keys themselves.
        const bool stagedAgain = i + 1 < order.size() && order[i + 1].prefix == order[i].prefix &&
                                 staged_[order[i + 1].index].compareKey(staged_[from]) == 0;
        if (stagedAgain) {
            replaced.push_back(from);
            continue;
        }
        source.push_back(from);
        if (replacedOut != nullptr) {
            // The last one staged of its key: it replaced those of its key put into `replaced`
            // since the one kept before it.
            keptAt.resize(replaced.size(), from);
        }
    }
    const std::size_t kept = source.size();
    source.insert(source.end(), replaced.begin(), replaced.end());
    order = {};
    // The entries go to their places in cycles, one move each: no second vector of entries.
    for (std::size_t start = 0; start < source.size(); ++start) {
        if (source[start] == start) {
            continue;
        }
        ReminderEntry held = std::move(staged_[start]);
        std::size_t at = start;
        while (true) {
            const std::size_t from = source[at];
            source[at] = at;
            if (from == start) {
                staged_[at] = std::move(held);
                break;
            }
            staged_[at] = std::move(staged_[from]);
            at = from;
        }
    }
    if (replacedOut != nullptr) {
        // The replaced entries now lie behind the kept ones, in the order of `replaced`.
        for (std::size_t i = 0; i < replaced.size(); ++i) {
            replacedOut->push_back({std::move(staged_[kept + i]), replaced[i], keptAt[i]});
        }
    }
    staged_.erase(staged_.begin() + static_cast<std::ptrdiff_t>(kept), staged_.end());
}

void Dictionary::reserveStaged(std::size_t count) {
    if (staged_.capacity() - staged_.size() < count) {
        staged_.reserve(std::max(staged_.size() + count, staged_.capacity() * 2));
    }
}

void Dictionary::commitStaged(std::vector<Replaced>* replaced) {
    if (staged_.empty()) {
        return;
    }
    sortStaged(replaced);
    if (entries_.empty()) {
        entries_ = std::move(staged_);
        staged_ = Entries();
        return;
    }
    Entries merged;
    merged.reserve(entries_.size() + staged_.size());
    auto old = entries_.begin();
    auto added = staged_.begin();
    while (old != entries_.end() && added != staged_.end()) {
        const int order = old->compareKey(*added);
        if (order < 0) {
            merged.push_back(std::move(*old++));
            continue;
        }
        if (order == 0) {
            ++old;  // the staged entry replaces it
        }
        merged.push_back(std::move(*added++));
    }
    std::move(old, entries_.end(), std::back_inserter(merged));
    std::move(added, staged_.end(), std::back_inserter(merged));
    entries_ = std::move(merged);
    staged_ = Entries();
}

const ReminderEntry* Dictionary::find(std::wstring_view key) const {
    const auto at =
        std::partition_point(entries_.begin(), entries_.end(),
                             [key](const ReminderEntry& e) { return e.compareKey(key) < 0; });
    return at != entries_.end() && at->compareKey(key) == 0 ? &*at : nullptr;
}

ReminderEntry* Dictionary::find(std::wstring_view key) {
    return const_cast<ReminderEntry*>(std::as_const(*this).find(key));
}

}  // namespace tindlow
