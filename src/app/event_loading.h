#pragma once
#include <cstdint>
#include <string>

#include "app/feedback.h"
#include "app/language.h"
#include "input/loaded_events.h"
#include "model/calendar.h"
#include "model/dictionary.h"
#include "model/directory_layout.h"
#include "platform/platform.h"
#include "ui/log_list.h"

namespace tindlow {

// The event files as loaded: the complete dictionary, the keyed lines that became no entry, the
// file lists and the initialization file's settings. A loading asked for while one runs (from a
// tick nested in one of its boxes) is deferred until it has ended.
class EventLoading {
  public:
    EventLoading(Platform& platform, LogList& log, const Language& language, Feedback& feedback,
                 const DirectoryLayout& paths, const std::wstring& dashLine)
        : platform_(platform),
          log_(log),
          language_(language),
          feedback_(feedback),
          paths_(paths),
          dashLine_(dashLine) {}

    // Reads the initialization file; answers false after a box with the system's reason when
    // it cannot be opened, leaving the settings as they were.
    bool readInitializationFile();

    // Reads every event file into the complete dictionary. Answers false when a loading runs
    // already; the request is then kept for takeDeferredLoading().
    bool load();
    // Keeps a loading asked for while one runs.
    void deferLoading() { deferred_ = true; }
    // True once for a loading that was deferred, as soon as no loading runs.
    bool takeDeferredLoading();
    bool loading() const { return loading_; }

    // A new day looks for the network path not reached again.
    void lookForNetworkPathAgain();
    // Looks for the network path not reached yet; answers true when it is there now. Every
    // 500th miss is logged.
    bool probeNetworkPath();

    const Dictionary& complete() const { return events_.complete(); }
    const SkippedLines& skippedLines() const { return events_.skippedLines(); }
    const EventFileLists& fileLists() const { return events_.fileLists(); }
    const InitializationSettings& ini() const { return events_.ini(); }
    InitializationSettings& ini() { return events_.ini(); }

  private:
    void loadEvents();

    Platform& platform_;
    LogList& log_;
    const Language& language_;
    Feedback& feedback_;
    const DirectoryLayout& paths_;
    const std::wstring& dashLine_;

    LoadedEvents events_;
    bool loading_ = false;
    // A loading was asked for during one.
    bool deferred_ = false;
    std::int32_t networkMisses_ = -1;
};

}  // namespace tindlow
