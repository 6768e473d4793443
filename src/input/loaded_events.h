#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "input/event_input.h"
#include "input/initialization_file.h"
#include "input/skipped_lines.h"
#include "model/dictionary.h"
#include "model/directory_layout.h"
#include "model/error_boxes.h"
#include "model/log_sink.h"
#include "model/text_tables.h"
#include "platform/file_system.h"

namespace tindlow {

// Where the log lines and boxes of one loading go, in which language, and who is told what the
// loading makes of each line: what differs between the window and the command-line program.
struct LoadingReport {
    LogSink& log;
    ErrorBoxes& errorBoxes;
    const TextTables& texts;
    const std::wstring& dashLine;
    LoadObserver* observer = nullptr;
    // Whether the loading tells of the keys used by more than one line (see EventInput).
    bool tellsDuplicateKeys = true;
};

// A program directory's initialization file and event files as the last loading read them: the
// initialization file's settings, every entry in the complete dictionary, the keyed lines that
// became no entry, and the file lists. The window and the command-line program load through it
// alike; what is due today is built from it afterwards (see TodaysReminders).
class LoadedEvents {
  public:
    // Reads the initialization file at `path` and applies its lines, logging each. Answers the
    // system's error when the file cannot be read; the settings then stay as they were.
    std::optional<std::uint32_t> readInitializationFile(const FileSystem& files,
                                                        const std::wstring& path,
                                                        const TextTables& texts,
                                                        const std::wstring& dashLine, LogSink& log);

    // Reads every event file of _SingleEvents, _PeriodicEvents and the network path anew.
    void readEventFiles(const FileSystem& files, const DirectoryLayout& paths,
                        const LoadingReport& report);

    const Dictionary& complete() const { return complete_; }
    const SkippedLines& skippedLines() const { return skippedLines_; }
    const EventFileLists& fileLists() const { return fileLists_; }
    const InitializationSettings& ini() const { return ini_; }
    InitializationSettings& ini() { return ini_; }

  private:
    Dictionary complete_;
    SkippedLines skippedLines_;
    EventFileLists fileLists_;
    InitializationSettings ini_;
};

}  // namespace tindlow
