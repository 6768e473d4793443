#include <algorithm>
#include <string>
#include <vector>

#include "input/duplicate_keys.h"
#include "input/event_input.h"

namespace tindlow {

namespace {

// Upper case for ASCII and Latin-1 letters, the way NTFS orders names.
wchar_t foldedCase(wchar_t c) {
    if ((c >= L'a' && c <= L'z') || (c >= L'\u00E0' && c <= L'\u00FE' && c != L'\u00F7')) {
        return static_cast<wchar_t>(c - 0x20);
    }
    return c;
}

// Ascending without regard to case, ties broken ordinally so the order never depends on the
// order the file system listed the names in.
bool namesInOrder(const std::wstring& a, const std::wstring& b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const wchar_t x = foldedCase(a[i]);
        const wchar_t y = foldedCase(b[i]);
        if (x != y) {
            return x < y;
        }
    }
    if (a.size() != b.size()) {
        return a.size() < b.size();
    }
    return a < b;
}

bool qualifies(const std::wstring& name, const std::wstring& extension) {
    if (name.size() <= 4) {
        return false;
    }
    return extension.ends_with(L".*") || name.ends_with(extension);
}

// Reads every event file of one directory; answers the number of files listed.
int readDirectory(EventInput& input, const std::wstring& directory,
                  std::vector<std::wstring>& names, StagedLineNumbers* stagedLines) {
    const int count = listFiles(input.files, directory, L".csv", names);
    if (count == 0) {
        input.log.log(input.texts.messages[Message::TryingToRead] + directory +
                      input.texts.messages[Message::NoFilesFound]);
        input.log.log(input.dashLine);
        return 0;
    }
    // A copy: a reload nested in a message box of the reader may refill the list.
    const std::vector<std::wstring> toRead = names;
    for (const std::wstring& name : toRead) {
        stageEventFile(input, directory + name, stagedLines);
    }
    return count;
}

// Stages the entries of every event file of the three directories, in the order in which a
// later line of a key replaces an earlier one.
void stageEventDirectories(EventInput& input, const std::wstring& singleEventsDirectory,
                           const std::wstring& periodicEventsDirectory,
                           const std::wstring& networkPath, NetworkPathState& networkPathState,
                           EventFileLists& lists, StagedLineNumbers* stagedLines) {
    readDirectory(input, singleEventsDirectory, lists.singleEvents, stagedLines);
    readDirectory(input, periodicEventsDirectory, lists.periodicEvents, stagedLines);
    if (networkPath.empty()) {
        return;
    }
    if (!input.files.exists(networkPath)) {
        // No dash line here; the state stays, so the network probe keeps looking for the path.
        input.log.log(input.texts.messages[Message::TryingToRead] + networkPath +
                      input.texts.messages[Message::NetworkDriveNotFound]);
        return;
    }
    networkPathState = NetworkPathState::Reached;
    const int count = listFiles(input.files, networkPath, L".csv", lists.networkEvents);
    if (count == 0) {
        input.log.log(input.texts.messages[Message::TryingToRead] + networkPath +
                      input.texts.messages[Message::NoFilesFound]);
        input.log.log(input.dashLine);
        return;
    }
    const std::vector<std::wstring> toRead = lists.networkEvents;
    for (const std::wstring& name : toRead) {
        stageEventFile(input, networkPath + name, stagedLines);
        networkPathState = NetworkPathState::Read;
    }
}

}  // namespace

int listFiles(const FileSystem& files, const std::wstring& directory, const std::wstring& extension,
              std::vector<std::wstring>& names) {
    names.clear();
    const auto entries = files.listDirectory(directory);
    if (!entries) {
        return 0;
    }
    for (const DirectoryEntry& entry : *entries) {
        if (!entry.isDirectory && qualifies(entry.name, extension)) {
            names.push_back(entry.name);
        }
    }
    // The later line of a duplicate key wins, so the reading order must be the same on every
    // machine: the order NTFS lists in, whatever the file system at hand does.
    std::sort(names.begin(), names.end(), namesInOrder);
    return static_cast<int>(names.size());
}

void loadEventFiles(EventInput& input, const std::wstring& singleEventsDirectory,
                    const std::wstring& periodicEventsDirectory, const std::wstring& networkPath,
                    NetworkPathState& networkPathState, EventFileLists& lists) {
    input.complete.clear();
    if (input.skippedLines != nullptr) {
        input.skippedLines->clear();
    }
    // The line of every entry staged, to name both lines of a key used twice.
    StagedLineNumbers stagedLines;
    stageEventDirectories(input, singleEventsDirectory, periodicEventsDirectory, networkPath,
                          networkPathState, lists,
                          input.tellsDuplicateKeys ? &stagedLines : nullptr);
    // A loading nested in a box of this one (which the window defers) would have cleared and
    // committed what this one staged before it: the lines no longer match the staged entries.
    if (!input.tellsDuplicateKeys || stagedLines.size() != input.complete.stagedCount()) {
        input.complete.commitStaged();
        return;
    }
    std::vector<Dictionary::Replaced> replaced;
    input.complete.commitStaged(&replaced);
    // Told once the dictionary is whole: the box lets timer ticks run, which may read it.
    tellDuplicateKeys(input, duplicateKeys(replaced, stagedLines, input.complete));
}

}  // namespace tindlow
