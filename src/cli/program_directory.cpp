#include "cli/program_directory.h"

#include "model/error_boxes.h"

namespace tindlow {

DirectoryReading readDirectorySettings(const FileSystem& files,
                                       const std::optional<std::wstring>& language, LogSink& log,
                                       ProgramDirectory& directory) {
    const std::wstring root = files.currentDirectory();
    if (!files.isDirectory(root)) {
        return DirectoryReading::NoDirectory;
    }
    directory.paths = composeLayout(root);
    directory.dashLine.assign(500, L'-');
    if (files.exists(directory.paths.settingsFile)) {
        readSettingsFile(files, log, directory.boxes, directory.paths.settingsFile,
                         directory.dashLine, directory.settings);
    }
    directory.texts = &tablesFor(language.value_or(directory.settings.language));

    // Without an initialization file the window goes on with the values it starts with.
    if (!files.exists(directory.paths.iniFile)) {
        return DirectoryReading::Done;
    }
    if (const std::optional<std::uint32_t> failure = directory.events.readInitializationFile(
            files, directory.paths.iniFile, *directory.texts, directory.dashLine, log)) {
        directory.iniFailure = files.errorText(static_cast<int>(*failure));
        return DirectoryReading::IniFileUnreadable;
    }
    return DirectoryReading::Done;
}

void loadEvents(const FileSystem& files, LogSink& log, ProgramDirectory& directory,
                LoadObserver* observer) {
    // Every box counts and none is dropped: the window shows only the first five of a run, but
    // here they are all written down.
    std::int32_t boxCount = 0;
    ErrorBoxes errorBoxes(directory.boxes, boxCount, ErrorBoxes::kUnlimited);
    // The event files' boxes are only counted: 'tindlow check' lists them with their lines from a
    // reading of its own, and a file with a problem on every line must not be held twice.
    directory.boxes.keepsTexts = false;
    // Keys used twice are left to 'tindlow check' as well, which names both lines of each. A
    // loading that keeps no entries (the check's, the date simulation's) cannot find them, so
    // the window's box for them would count for some commands and not for others.
    directory.events.readEventFiles(
        files, directory.paths,
        LoadingReport{log, errorBoxes, *directory.texts, directory.dashLine, observer, false});
}

}  // namespace tindlow
