#pragma once
#include <string>

#include "app/feedback.h"
#include "model/directory_layout.h"
#include "platform/platform.h"

namespace tindlow {

// Whether a failed open of an export is logged as the Windows error report.
enum class OpenFailure { Logged, Ignored };

// The export files: reports, reminder texts and the log list, written into the exports
// directory under the time of writing and opened with the application Windows associates.
class ExportWriter {
  public:
    ExportWriter(Platform& platform, Feedback& feedback, const DirectoryLayout& paths)
        : platform_(platform), feedback_(feedback), paths_(paths) {}

    // Writes the text as an export file with the suffix, named by the time of writing; answers
    // the path. A file that cannot be written is reported in the log list and leaves nothing.
    std::wstring write(const std::wstring& suffix, const std::wstring& content);
    // Writes the export and opens it. Answers the path.
    std::wstring writeAndOpen(const std::wstring& suffix, const std::wstring& text,
                              OpenFailure failure = OpenFailure::Logged);

  private:
    Platform& platform_;
    Feedback& feedback_;
    const DirectoryLayout& paths_;
};

}  // namespace tindlow
