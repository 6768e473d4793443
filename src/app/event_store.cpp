/*
 * Reads the settings file into ini_ and every event file into complete_, skippedLines_ and
 * fileLists_, all of which it owns. A load uses whatever ini_ holds at that moment: its
 * post-trigger, loop period and network path steer how the event files are read. loading_ and
 * deferred_ keep a load() asked for during a loading until takeDeferredLoading() answers it once.
 */
#include "app/event_store.h"

#include "input/event_line.h"
#include "model/error_boxes.h"
#include "model/text_forms.h"

namespace tindlow {

bool EventStore::readInitializationFile() {
    const std::wstring& path = paths_.iniFile;
    const FileBytes content = platform_.files.readFile(path);
    // A failed read leaves ini_ as it was. The box shows the system's reason under a fixed
    // caption.
    if (!content.ok()) {
        platform_.boxes.show(platform_.files.errorText(static_cast<int>(content.systemError)),
                             L"GetLastError", BoxIcon::Information);
        return false;
    }
    applyInitializationLines(eventFileLines(content.bytes), path, language_.texts(), dashLine_,
                             log_, ini_);
    return true;
}

bool EventStore::load() {
    if (loading_) {
        deferred_ = true;
        return false;
    }
    loading_ = true;
    loadEvents();
    loading_ = false;
    return true;
}

bool EventStore::takeDeferredLoading() {
    if (loading_ || !deferred_) {
        return false;
    }
    deferred_ = false;
    return true;
}

void EventStore::loadEvents() {
    LogBulk bulk(log_);
    LogRevealingBoxes boxes(platform_.boxes, log_);
    ErrorBoxes errorBoxes = feedback_.errorBoxes(boxes);
    EventInput input{platform_.files,
                     log_,
                     errorBoxes,
                     language_.texts(),
                     complete_,
                     ini_.defaultPostTrigger,
                     ini_.executionLoopPeriod,
                     dashLine_,
                     nullptr,
                     &skippedLines_};
    loadEventFiles(input, paths_.singleEventsDirectory, paths_.periodicEventsDirectory,
                   ini_.networkPath, ini_.networkPathState, fileLists_);
}

void EventStore::lookForNetworkPathAgain() {
    // None stays None. Any other state goes back to NotReached, so the next probe looks for the
    // path again.
    if (ini_.networkPathState != NetworkPathState::None) {
        ini_.networkPathState = NetworkPathState::NotReached;
    }
}

bool EventStore::probeNetworkPath() {
    if (platform_.files.exists(ini_.networkPath)) {
        ini_.networkPathState = NetworkPathState::Reached;
        return true;
    }
    // Capped at INT32_MAX so the increment cannot overflow. Starting from -1, the first miss gives
    // 0 and is logged, and every 500th miss after it is logged too.
    if (networkMisses_ < INT32_MAX) {
        ++networkMisses_;
    }
    if (networkMisses_ % 500 == 0) {
        log_.log(L"The network path " + ini_.networkPath + L" was not found on " +
                 nowText(platform_.clock.localTime(), L"time", L"", L":", L"") + L".");
    }
    return false;
}

}  // namespace tindlow
