// The command-line program on a POSIX system.
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/cli_program.h"
#include "cli/native/posix_file_system.h"
#include "cli/read_only_file_system.h"
#include "model/utf8_text.h"

namespace {

// Supplies the engine's clock from the system clocks, with every time carried to the millisecond.
class SystemClock : public tindlow::Clock {
  public:
    tindlow::LocalTime localTime() const override { return now(localtime_r); }
    tindlow::LocalTime universalTime() const override { return now(gmtime_r); }
    // Milliseconds of the monotonic clock, which wall-clock changes do not move: 5 s and 250000000
    // ns give 5250.
    std::uint64_t tickCount() const override {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return static_cast<std::uint64_t>(now.tv_sec) * 1000u +
               static_cast<std::uint64_t>(now.tv_nsec / 1000000);
    }

  private:
    // Breaks the real-time seconds apart with the given function (localtime_r or gmtime_r) and
    // takes the milliseconds from the nanoseconds; tm counts years from 1900 and months from 0,
    // hence the corrections.
    static tindlow::LocalTime now(tm* (*broken)(const time_t*, tm*)) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        tm parts{};
        broken(&now.tv_sec, &parts);
        return {parts.tm_year + 1900,
                parts.tm_mon + 1,
                parts.tm_mday,
                parts.tm_hour,
                parts.tm_min,
                parts.tm_sec,
                static_cast<int>(now.tv_nsec / 1000000)};
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // Skips argv[0], the program's own name.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const tindlow::CliParse parse = tindlow::parseCliArguments(arguments);
    if (!parse.request) {
        return tindlow::refuseArguments(parse.error, std::cerr);
    }
    const std::string directory = tindlow::utf8FromWide(parse.request->directory);
    // With no --dir the current directory "." is given, which the file system makes absolute.
    tindlow::PosixFileSystem system(directory.empty() ? std::string(".") : directory);
    tindlow::ReadOnlyFileSystem files(system);
    const SystemClock clock;
    tindlow::CliSystem cli{files, clock, std::cout, std::cerr, true};
    const int status = tindlow::runCli(*parse.request, cli);
    // Ends without freeing what the command loaded (see CliSystem::processEndsAfter) and
    // without the static destructors; the output is flushed first.
    std::cout.flush();
    std::cerr.flush();
    // _Exit runs no atexit handlers or static destructors and flushes no streams, which is why
    // both streams were flushed above.
    std::_Exit(status);
}
