#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "model/reminder_entry.h"

namespace tindlow {

// The entries in the order of their keys, compared ordinally code unit by code unit; every entry
// is under its own key (sKey). The complete dictionary and today's dictionary are two independent
// instances; each owns copies.
//
// Made for being filled from event files of many thousand lines: the entries lie side by side in
// one vector, with no node and no second copy of the key per entry. A loading stages its entries
// and commits them at its end: keys that arrive in no order are sorted once, by the code units
// after the prefix all of them share.
class Dictionary {
  public:
    using Entries = std::vector<ReminderEntry>;

    // An entry that commitStaged() dropped because its key was staged again after it: the
    // entry, and its place and the place of the entry kept under its key in the order of
    // staging (0 is the first entry staged since the last commit).
    struct Replaced {
        ReminderEntry entry;
        std::size_t stagedAt = 0;
        std::size_t keptAt = 0;
    };

    // Puts the entry under its key, replacing the one there: the later line of a duplicate key
    // wins.
    ReminderEntry& store(ReminderEntry entry);
    // Keeps the entry for commitStaged(), which puts every staged entry under its key as store()
    // would, in the order they were staged. Until then find(), slot() and the iteration do not
    // see it.
    ReminderEntry& stage(const ReminderEntry& entry) { return staged_.emplace_back(entry); }
    ReminderEntry& stage(ReminderEntry&& entry) { return staged_.emplace_back(std::move(entry)); }
    // When `replaced` is given, appends to it every staged entry that a later staged one of its
    // key replaced, ordered by key and then by staging. (An entry committed before that a staged
    // one replaces is not among them.)
    void commitStaged(std::vector<Replaced>* replaced = nullptr);
    // Makes room for about `count` more staged entries at once, for a large file: otherwise the
    // staging grows step by step, and each step moves every entry staged so far into fresh
    // memory.
    void reserveStaged(std::size_t count);
    // nullptr when absent. Valid until the dictionary changes next.
    const ReminderEntry* find(std::wstring_view key) const;
    ReminderEntry* find(std::wstring_view key);
    // Empties the dictionary and drops what was staged.
    void clear() {
        entries_.clear();
        staged_.clear();
    }
    std::size_t size() const { return entries_.size(); }
    std::size_t stagedCount() const { return staged_.size(); }
    bool empty() const { return entries_.empty(); }

    // In key order. Entries may be updated in place, except for their key.
    Entries::iterator begin() { return entries_.begin(); }
    Entries::iterator end() { return entries_.end(); }
    Entries::const_iterator begin() const { return entries_.begin(); }
    Entries::const_iterator end() const { return entries_.end(); }

  private:
    // Orders the staged entries by key and leaves only the last one staged of each key; the
    // others go to `replaced` when given.
    void sortStaged(std::vector<Replaced>* replaced);

    Entries entries_;
    // Entries waiting for commitStaged(), in the order they were staged.
    Entries staged_;
};

}  // namespace tindlow
