#pragma once
#include <cstdint>
#include <optional>

#include "app/feedback.h"
#include "platform/file_system.h"
#include "platform/processes.h"

namespace tindlow {

// The pop-up signal: a file that every running instance watches; while it exists, each one
// shows its window normally in front. The instance that gives it removes it some ticks later.
class PopupSignal {
  public:
    PopupSignal(FileSystem& files, Processes& processes, Feedback& feedback)
        : files_(files), processes_(processes), feedback_(feedback) {}

    // Given by the instance the user works in, which hands its right to take the foreground on
    // to the others first: without it the system would keep their windows behind.
    void give(std::int32_t tick);
    bool present() const;
    // The tick step: removes the signal this instance gave once its time is up.
    void removeIfDue(std::int32_t tick);
    // Removes any signal, given by this instance or left by another.
    void remove();
    std::optional<std::int32_t> removalTick() const { return removalTick_; }

  private:
    FileSystem& files_;
    Processes& processes_;
    Feedback& feedback_;
    std::optional<std::int32_t> removalTick_;
};

}  // namespace tindlow
