// The program's start until its login window shows, against a bare Qt window showing, both as processes of their
// own started in turn (each ends itself once its first window has been painted). On the display the environment
// gives, or on the offscreen platform when there is none. Prints both medians and their ratio beside the goal, and
// for information the ratio to a bare window that shows one Chinese caption; exits 1 when the ratio is over the goal.
// Usage: startup_bench [runs]
#include "bench/Measure.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using velmora::bench::median;

constexpr double kGoal = 1.3;

// Milliseconds from the start of the process to its end; negative when it did not end well.
double timedRun(std::vector<std::string> command) {
    std::vector<char*> argv;
    for (std::string& part : command)
        argv.push_back(part.data());
    argv.push_back(nullptr);
    bool endedWell = false;
    const double ms = velmora::bench::timedMs([&] {
        pid_t child = 0;
        if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
            return;
        int status = 0;
        endedWell = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    });
    return endedWell ? ms : -1;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("velmora-startup-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::vector<std::string> program = {VELMORA_STARTUP_PROBE, folder.string()};
    const std::vector<std::string> bare = {VELMORA_BARE_WINDOW_PROBE};
    const std::vector<std::string> bareWithLabel = {VELMORA_BARE_WINDOW_PROBE, "label"};

    // One of each first: the files the program writes at its first start, and the disk cache.
    if (timedRun(program) < 0 || timedRun(bare) < 0 || timedRun(bareWithLabel) < 0) {
        std::fprintf(stderr, "startup_bench: a probe did not show its window\n");
        return 2;
    }
    std::vector<double> programTimes, bareTimes, labelTimes, ratios;
    for (int run = 0; run < runs; ++run) {
        const double a = timedRun(program);
        const double b = timedRun(bare);
        const double c = timedRun(bareWithLabel);
        if (a < 0 || b < 0 || c < 0) {
            std::fprintf(stderr, "startup_bench: a probe did not show its window\n");
            return 2;
        }
        programTimes.push_back(a);
        bareTimes.push_back(b);
        labelTimes.push_back(c);
        ratios.push_back(a / b);
    }
    std::filesystem::remove_all(folder);

    const char* display = std::getenv("QT_QPA_PLATFORM");
    const double ratio = median(programTimes) / median(bareTimes);
    std::printf("startup_bench: %d runs each, in turn, on %s\n", runs,
                display ? display : (std::string("the display ") + std::getenv("DISPLAY")).c_str());
    std::printf("start until the login window shows   median %7.1f ms\n", median(programTimes));
    std::printf("a bare Qt window, start until shown   median %7.1f ms\n", median(bareTimes));
    std::printf("ratio %.2f (median of the pairs %.2f), goal <= %.1f%s\n", ratio, median(ratios), kGoal,
                ratio <= kGoal ? "" : "  MISSED");
    std::printf("for information: the bare window with one Chinese caption, median %.1f ms; ratio to it %.2f\n",
                median(labelTimes), median(programTimes) / median(labelTimes));
    return ratio <= kGoal ? 0 : 1;
}
