#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "input/network_path.h"
#include "input/skipped_lines.h"
#include "model/dictionary.h"
#include "model/error_boxes.h"
#include "model/log_sink.h"
#include "model/text_tables.h"
#include "model/time_types.h"
#include "platform/file_system.h"

namespace tindlow {

// Told what a loading makes of each data line, so that a check can list every problem with its
// file and line. The window's loadings have none.
class LoadObserver {
  public:
    virtual ~LoadObserver() = default;
    // A line that became an entry, as it is stored.
    virtual void entryRead(const std::wstring& path, std::size_t lineNumber,
                           const ReminderEntry& entry) = 0;
    // The text of a box the loading shows for the line: an interval column it refuses, or trigger
    // periods it shortens.
    virtual void lineProblem(const std::wstring& path, std::size_t lineNumber,
                             const std::wstring& text) = 0;
    // False when the loading is read only for what this observer is told: its entries are then
    // not put into the dictionaries.
    virtual bool entriesKept() const { return true; }
    // While entries are not kept: each entry the loading made, after entryRead(), for the
    // observer to use up.
    virtual void entryTaken(ReminderEntry&& /*entry*/) {}
};

// Everything one loading reads and writes. The reader only reads: it makes an entry of every
// data line it accepts and reports the lines it refuses; which occurrence is current and what is
// due today is decided by today's reminders afterwards.
struct EventInput {
    const FileSystem& files;
    LogSink& log;
    ErrorBoxes& errorBoxes;
    const TextTables& texts;
    Dictionary& complete;
    Duration defaultPostTrigger = 259200.0;
    std::int32_t executionLoopPeriod = 1;
    std::wstring dashLine;
    LoadObserver* observer = nullptr;
    // The keyed lines that became no entry, for the key lookup; none are kept without it.
    SkippedLines* skippedLines = nullptr;
    // Whether a loading tells of the keys used by more than one line: a log line for each line
    // dropped, and one box for all of them.
    bool tellsDuplicateKeys = true;
};

// The file lists of the three event directories, kept until the next loading.
struct EventFileLists {
    std::vector<std::wstring> singleEvents;
    std::vector<std::wstring> periodicEvents;
    std::vector<std::wstring> networkEvents;
};

// The line number of every entry a loading staged, in the order of staging, four bytes each (a
// file of a million lines takes four megabytes more); a number beyond 32 bits is kept as the
// largest one.
using StagedLineNumbers = std::vector<std::uint32_t>;

// Reads one event file into the complete dictionary.
void readEventFile(EventInput& input, const std::wstring& path);
// The same, leaving the entries staged in the dictionary: a loading of many files commits them
// all at once when it ends. When `stagedLines` is given, the line number of every entry staged
// is appended to it, in the order of staging.
void stageEventFile(EventInput& input, const std::wstring& path,
                    StagedLineNumbers* stagedLines = nullptr);

// Fills `names` with the names of the directory's files that qualify for the extension (".csv"
// exactly, or ".*" for every name longer than four characters), sorted ascending without regard
// to case; answers their number.
int listFiles(const FileSystem& files, const std::wstring& directory, const std::wstring& extension,
              std::vector<std::wstring>& names);

// Clears the complete dictionary (and the skipped lines) and reads every event file of
// _SingleEvents, _PeriodicEvents and the network path (when set); moves the network path state to
// Reached and Read as it reaches it. Of the lines that share a key, the one read last is kept;
// the others are told of as tellsDuplicateKeys says.
void loadEventFiles(EventInput& input, const std::wstring& singleEventsDirectory,
                    const std::wstring& periodicEventsDirectory, const std::wstring& networkPath,
                    NetworkPathState& networkPathState, EventFileLists& lists);

}  // namespace tindlow
