#include "app/feedback.h"

#include "model/text_forms.h"

namespace tindlow {

void Feedback::reportWriteFailure(const std::wstring& path, int error, UnwrittenFile kind) {
    if (error == 0) {
        return;
    }
    // The program's own files are written at start-up before any language has been applied,
    // so their lines come from the named language's own tables.
    const bool own = kind == UnwrittenFile::KeepsPreviousContent;
    const auto message = [this, own](Message text) -> const std::wstring& {
        return own ? language_.namedTables().messages[text] : language_.text(text);
    };
    log_.log(message(Message::FileNotWritten) + path +
             message(own ? Message::FileNotWrittenReason : Message::ExportNotWritten) +
             platform_.files.errorText(error));
}

void Feedback::windowsErrorReport(std::uint32_t code) {
    log_.log(language_.text(Message::WindowsError) + intText(code));
}

void Feedback::openReportingFailure(const std::wstring& path) {
    const ShellResult result = platform_.shell.open(path);
    if (!result.opened) {
        windowsErrorReport(result.error);
    }
}

void Feedback::showCountedErrorBox(const std::wstring& text) {
    errorBoxes(platform_.boxes).showCounted(text);
}

}  // namespace tindlow
