// The program's start until its login window shows, against a bare Qt window of the same size that shows one
// Chinese caption (so that both pay for setting up the system's fonts), each a process of its own started in turn
// and ended once its first window has been painted. The goal is judged on X with a window manager (the display in
// DISPLAY); the same on the offscreen platform is printed for information, and so is a bare window without a caption.
// Prints the medians and the ratios beside the goal; exits 1 when the ratio on X is over it, 2 when there is no
// display to judge it on. Usage: startup_bench [runs]
#include "bench/Measure.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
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

struct Medians {
    double program = 0;
    double captioned = 0;
    double bare = 0;
    double pairRatio = 0; // the median of the program's run over the captioned window's run beside it
    double ratio() const { return program / captioned; }
};

// The three probes in turn, `runs` times each, on the Qt platform `platform`; nullopt when a probe fails.
std::optional<Medians> measure(const char* platform, const std::filesystem::path& folder, int runs) {
    setenv("QT_QPA_PLATFORM", platform, 1);
    const std::vector<std::string> program = {VELMORA_STARTUP_PROBE, folder.string()};
    const std::vector<std::string> captioned = {VELMORA_BARE_WINDOW_PROBE, "label"};
    const std::vector<std::string> bare = {VELMORA_BARE_WINDOW_PROBE};
    // One of each first: the files the program writes at its first start, and the disk cache.
    if (timedRun(program) < 0 || timedRun(captioned) < 0 || timedRun(bare) < 0)
        return std::nullopt;
    std::vector<double> programTimes, captionedTimes, bareTimes, ratios;
    for (int run = 0; run < runs; ++run) {
        const double a = timedRun(program);
        const double b = timedRun(captioned);
        const double c = timedRun(bare);
        if (a < 0 || b < 0 || c < 0)
            return std::nullopt;
        programTimes.push_back(a);
        captionedTimes.push_back(b);
        bareTimes.push_back(c);
        ratios.push_back(a / b);
    }
    return Medians{median(programTimes), median(captionedTimes), median(bareTimes), median(ratios)};
}

void printColumn(const char* where, const Medians& m, const char* verdict) {
    std::printf("%-22s %9.1f %15.1f %11.1f    %5.2f (pairs %4.2f) %s\n", where, m.program, m.captioned, m.bare,
                m.ratio(), m.pairRatio, verdict);
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const char* display = std::getenv("DISPLAY");
    const bool onX = display && *display;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("velmora-startup-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::optional<Medians> x;
    if (onX)
        x = measure("xcb", folder, runs);
    const std::optional<Medians> offscreen = measure("offscreen", folder, runs);
    std::filesystem::remove_all(folder);
    if ((onX && !x) || !offscreen) {
        std::fprintf(stderr, "startup_bench: a probe did not show its window\n");
        return 2;
    }

    std::printf("startup_bench: medians of %d runs of each, in turn, start until the first window shows (ms)\n", runs);
    std::printf("%-22s %9s %15s %11s    %s\n", "", "program", "bare, captioned", "bare", "ratio to bare, captioned");
    const bool met = x && x->ratio() <= kGoal;
    if (x) {
        char verdict[48];
        std::snprintf(verdict, sizeof verdict, "goal <= %.1f%s", kGoal, met ? "" : "  MISSED");
        printColumn((std::string("X, display ") + display).c_str(), *x, verdict);
    }
    printColumn("offscreen", *offscreen, "for information");
    if (!x) {
        std::printf("the goal is judged on X with a window manager: DISPLAY is not set\n");
        return 2;
    }
    return met ? 0 : 1;
}
