/*
 * Win32 versions of the platform interfaces, each class overriding one base from platform.h and
 * passing its calls to the system. RealMessageBoxes and RealClipboard use whatever window setOwner
 * last gave them, and no owner before that call. The file methods that return an int give 0 on
 * success or a Win32 error code, which errorText turns into the system's own message.
 */
#pragma once
#include <windows.h>

#include "platform/platform.h"

namespace tindlow::win32 {

class RealClock : public Clock {
  public:
    LocalTime localTime() const override;
    LocalTime universalTime() const override;
    std::uint64_t tickCount() const override;
};

class RealFileSystem : public FileSystem {
  public:
    std::wstring currentDirectory() const override;
    bool exists(const std::wstring& path) const override;
    bool isDirectory(const std::wstring& path) const override;
    std::optional<std::uint64_t> fileSize(const std::wstring& path) const override;
    bool createDirectory(const std::wstring& path) override;
    bool deleteFile(const std::wstring& path) override;
    std::optional<std::vector<DirectoryEntry>> listDirectory(
        const std::wstring& directory) const override;
    FileRead readFileInParts(const std::wstring& path, const FilePartSink& sink) const override;
    int writeFile(const std::wstring& path, const std::string& bytes) override;
    int writeFileDurably(const std::wstring& path, const std::string& bytes) override;
    // Moves with write-through and replaces an existing target; a failure with no last error is
    // reported as access denied.
    int replaceFile(const std::wstring& from, const std::wstring& to) override;
    std::wstring errorText(int error) const override;
};

class RealShell : public Shell {
  public:
    ShellResult open(const std::wstring& path) override;
};

class RealMessageBoxes : public MessageBoxes {
  public:
    void setOwner(HWND owner) { owner_ = owner; }
    int showPlaced(const std::wstring& text, const std::wstring& caption, BoxIcon icon,
                   BoxPlacement placement) override;
    // Set only when showPlaced gets 0 back, so a later box that shows correctly leaves the old
    // code in place.
    std::uint32_t showFailure() const override { return failure_; }

  private:
    HWND owner_ = nullptr;
    std::uint32_t failure_ = 0;
};

class RealKeyPoll : public KeyPoll {
  public:
    bool pressedSinceLastPoll(UnhideKey key) override;
    // Stops at the first key found pressed between Page up and F16, with D and R skipped, so
    // presses of later keys are kept for the next poll.
    bool otherKeyPressedSinceLastPoll() override;
};

class RealProcesses : public Processes {
  public:
    // Only processes that can be opened and whose first module has a name are listed, from at most
    // 1024 ids.
    std::vector<ProcessInfo> list() const override;
    void letOthersTakeForeground() override;
};

class RealClipboard : public Clipboard {
  public:
    void setOwner(HWND owner) { owner_ = owner; }
    ClipboardResult setText(const std::wstring& text) override;

  private:
    HWND owner_ = nullptr;
};

class RealSleeper : public Sleeper {
  public:
    void sleepMilliseconds(int milliseconds) override;
};

}  // namespace tindlow::win32
