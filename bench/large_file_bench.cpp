// Loading very large event files from the disk, as the window does (today's reminders built from
// the entries read included): time, and the memory the loading needs beyond what the process held
// before it.
//
// - 100 MB of event lines as a spreadsheet exports them (about a million lines, most of them
//   stored as entries);
// - one line of 10 million characters (read as ten thousand lines of 998 characters, none of
//   them an event).
//
// Counters: `file_MB`; `peak_MB`, the growth of the resident memory of the process during the
// loading (the peak is reset before it), the log list's lines included; `per_file_byte`, peak /
// file size; `entries`; `today`, the entries of today's reminders.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "cli/native/posix_file_system.h"
#include "input/event_input.h"
#include "loading_surroundings.h"
#include "model/dictionary.h"
#include "model/error_boxes.h"
#include "model/text_tables.h"
#include "platform/message_boxes.h"
#include "ui/log_list.h"

namespace tindlow {
namespace {

// A line of the process's status file in kB ("VmHWM:", "VmRSS:").
std::size_t statusKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field)) {
            return std::stoul(line.substr(field.size()));
        }
    }
    return 0;
}

// From now on the peak of the resident memory starts again from the present.
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

const std::filesystem::path kDirectory =
    std::filesystem::temp_directory_path() / "tindlow-large-file-bench";

std::string twoDigits(std::int64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
    return text;
}

// About `megabytes` of lines of every interval form, keys scattered, a defaults line every fifty.
void writeEventLines(const std::filesystem::path& path, std::size_t megabytes) {
    static const char* const kIntervals[] = {"365", "30",      "7",  "30mwd2", "90mmd-1", "",
                                             "1",   "30mmd15", "14", "#7",     "-1",      "360"};
    std::ofstream out(path, std::ios::binary);
    out << "Titel;Text;Datum;Zeit;Vorlauf;Wiederholung;Intervall;Schl\xC3\xBCssel;Zeile\r\n";
    std::size_t written = 0;
    for (std::int64_t i = 2; written < megabytes * 1000000; ++i) {
        std::string line;
        if (i % 50 == 2) {
            line = "Default = Termin: ;Standardtext;;0,5;30;2;;;\r\n";
        } else {
            const std::int64_t n = i * 7919 % 100000007;
            line = "Event " + std::to_string(i) + ";Note of the event;" + twoDigits(1 + i % 28) +
                   "." + twoDigits(1 + i / 28 % 12) + "." + std::to_string(2020 + i % 8) + ";0," +
                   std::to_string(i % 10) + ";" + std::to_string(i % 120) + ";" +
                   std::to_string(i % 4) + ";" + kIntervals[i % 12] + ";[01.01.2026-10:00:00-" +
                   std::to_string(100000000 + n) + "-123456789];" + std::to_string(i) + "\r\n";
        }
        out << line;
        written += line.size();
    }
}

void writeOneLongLine(const std::filesystem::path& path, std::size_t characters) {
    std::ofstream out(path, std::ios::binary);
    out << "Title;Text;Date;Time;Pretrigger;Repeat;Interval;Key;Row\r\nLong;";
    out << std::string(characters, 'x');
    out << ";01.01.2026;0,5;0;0;7;[long];2\r\n";
}

// The program directory of a case, made once per machine.
std::filesystem::path programDirectory(int which) {
    const std::filesystem::path root = kDirectory / (which == 0 ? "lines" : "long-line");
    const std::filesystem::path file = root / "_SingleEvents" / "Events.csv";
    if (!std::filesystem::exists(file)) {
        std::filesystem::create_directories(file.parent_path());
        if (which == 0) {
            writeEventLines(file, 100);
        } else {
            writeOneLongLine(file, 10000000);
        }
    }
    return root;
}

void BM_LoadLargeFile(benchmark::State& state) {
    const std::filesystem::path root = programDirectory(static_cast<int>(state.range(0)));
    const double fileBytes =
        static_cast<double>(std::filesystem::file_size(root / "_SingleEvents" / "Events.csv"));
    PosixFileSystem files(root);
    ListlessView view;
    LoadingSurroundings surroundings(files, view);
    LogList& log = surroundings.log;
    EventInput& input = surroundings.input;
    Dictionary& complete = surroundings.complete;
    const std::wstring single = files.currentDirectory() + L"\\_SingleEvents\\";
    EventFileLists lists;
    NetworkPathState networkPathState = NetworkPathState::None;
    double peak = 0.0;
    std::size_t entries = 0;
    std::size_t todays = 0;
    for (auto _ : state) {
        state.PauseTiming();
        complete.clear();
        log.clear();
        // Built from the emptied dictionary, today's reminders of the last loading go as well.
        if (surroundings.buildTodaysReminders() != 0) {
            state.SkipWithError("today's reminders not emptied");
            break;
        }
        // What the last loading freed goes back to the system, so that this one's memory shows.
        malloc_trim(0);
        const double before = static_cast<double>(statusKilobytes("VmRSS:")) * 1024.0;
        resetPeak();
        state.ResumeTiming();
        {
            const LogBulk bulk(log);
            loadEventFiles(input, single, L"", L"", networkPathState, lists);
        }
        if (surroundings.buildTodaysReminders() != 0) {
            state.SkipWithError("today's reminders not built");
            break;
        }
        state.PauseTiming();
        peak = static_cast<double>(statusKilobytes("VmHWM:")) * 1024.0 - before;
        entries = complete.size();
        todays = surroundings.todays.entries().size();
        state.ResumeTiming();
    }
    state.counters["file_MB"] = fileBytes / 1e6;
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["per_file_byte"] = peak / fileBytes;
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["today"] = static_cast<double>(todays);
}

BENCHMARK(BM_LoadLargeFile)
    ->ArgName("file")  // 0: 100 MB of event lines, 1: one line of 10 million characters
    ->Arg(0)
    ->Arg(1)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tindlow
