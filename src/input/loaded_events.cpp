/*
 * Fills a LoadedEvents from a program directory: the initialization file's lines go into ini_, and
 * the event-file loading fills the complete dictionary, the skipped lines and the file lists.
 * readEventFiles takes defaultPostTrigger, executionLoopPeriod and the network path from ini_, so
 * those settings apply only if the initialization file was read before it.
 */
#include "input/loaded_events.h"

#include "input/event_line.h"

namespace tindlow {

std::optional<std::uint32_t> LoadedEvents::readInitializationFile(const FileSystem& files,
                                                                  const std::wstring& path,
                                                                  const TextTables& texts,
                                                                  const std::wstring& dashLine,
                                                                  LogSink& log) {
    const FileBytes content = files.readFile(path);
    // On a read failure ini_ is left untouched and the system error goes back to the caller.
    if (!content.ok()) {
        return content.systemError;
    }
    applyInitializationLines(eventFileLines(content.bytes), path, texts, dashLine, log, ini_);
    return std::nullopt;
}

void LoadedEvents::readEventFiles(const FileSystem& files, const DirectoryLayout& paths,
                                  const LoadingReport& report) {
    EventInput input{files,
                     report.log,
                     report.errorBoxes,
                     report.texts,
                     complete_,
                     ini_.defaultPostTrigger,
                     ini_.executionLoopPeriod,
                     report.dashLine,
                     report.observer,
                     &skippedLines_,
                     report.tellsDuplicateKeys};
    loadEventFiles(input, paths.singleEventsDirectory, paths.periodicEventsDirectory,
                   ini_.networkPath, ini_.networkPathState, fileLists_);
}

}  // namespace tindlow
