/*
 * Loads the settings and the event files through LoadedEvents, and reports their failures with a
 * box or a log line. load() and takeDeferredLoading() share loading_ and deferred_: a call made
 * during a loading only marks it as deferred. It is then taken once loading_ is false again, and
 * only once.
 */
#include "app/event_loading.h"

#include "model/error_boxes.h"
#include "model/text_forms.h"

namespace tindlow {

bool EventLoading::readInitializationFile() {
    if (const std::optional<std::uint32_t> failure = events_.readInitializationFile(
            platform_.files, paths_.iniFile, language_.texts(), dashLine_, log_)) {
        platform_.boxes.show(platform_.files.errorText(static_cast<int>(*failure)),
                             language_.text(Message::FileErrorCaption), BoxIcon::Information);
        return false;
    }
    return true;
}

bool EventLoading::load() {
    if (loading_) {
        deferred_ = true;
        return false;
    }
    // loading_ stays true through loadEvents. A nested tick that calls load() from one of its
    // boxes is therefore deferred rather than run inside it.
    loading_ = true;
    loadEvents();
    loading_ = false;
    return true;
}

bool EventLoading::takeDeferredLoading() {
    if (loading_ || !deferred_) {
        return false;
    }
    deferred_ = false;
    return true;
}

void EventLoading::loadEvents() {
    LogBulk bulk(log_);
    LogRevealingBoxes boxes(platform_.boxes, log_);
    ErrorBoxes errorBoxes = feedback_.errorBoxes(boxes);
    events_.readEventFiles(platform_.files, paths_,
                           LoadingReport{log_, errorBoxes, language_.texts(), dashLine_});
}

void EventLoading::lookForNetworkPathAgain() {
    if (ini().networkPathState != NetworkPathState::None) {
        ini().networkPathState = NetworkPathState::NotReached;
    }
}

bool EventLoading::probeNetworkPath() {
    if (platform_.files.exists(ini().networkPath)) {
        ini().networkPathState = NetworkPathState::Reached;
        return true;
    }
    // The counter starts at -1 and stops at INT32_MAX, so it cannot overflow. The first miss makes
    // it 0 and is logged; after that, misses 501, 1001 and so on are logged.
    if (networkMisses_ < INT32_MAX) {
        ++networkMisses_;
    }
    if (networkMisses_ % 500 == 0) {
        log_.log(language_.text(Message::NetworkPathMissing) + ini().networkPath +
                 language_.text(Message::NetworkPathMissingAt) +
                 nowText(platform_.clock.localTime(), L"time", L"", L":", L"") + L".");
    }
    return false;
}

}  // namespace tindlow
