#include "app/export_writer.h"

#include "model/text_files.h"
#include "reports/export_files.h"

namespace tindlow {

std::wstring ExportWriter::write(const std::wstring& suffix, const std::wstring& content) {
    // Named by the time of writing, not the time the report was asked for.
    const std::wstring path =
        exportPath(paths_.exportsDirectory, platform_.clock.localTime(), suffix);
    // The open that follows fails as well and reports that, where the caller reports it.
    feedback_.reportWriteFailure(path, writeUnicodeFile(platform_.files, path, content),
                                 UnwrittenFile::LeavesNothing);
    return path;
}

std::wstring ExportWriter::writeAndOpen(const std::wstring& suffix, const std::wstring& text,
                                        OpenFailure failure) {
    const std::wstring path = write(suffix, text);
    if (failure == OpenFailure::Logged) {
        feedback_.openReportingFailure(path);
    } else {
        static_cast<void>(platform_.shell.open(path));
    }
    return path;
}

}  // namespace tindlow
