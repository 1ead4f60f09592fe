// The program as it starts, ended as soon as its first window (the login window) shows: startup_bench times it.
// Usage: startup_probe PROGRAM_FOLDER
#include "bench/WindowShownExit.h"
#include "platform/files/Paths.h"
#include "platform/ui/Application.h"
#include "startup/ProgramEntry.h"

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    velmora::platform::setProgramFolder(velmora::platform::Text::fromUtf8(argv[1]));
    // Started the way main starts the program.
    const auto programUntilShown = [] {
        velmora::bench::WindowShownExit exitWhenShown;
        return velmora::startup::programEntry();
    };
    return velmora::platform::runApplication(argv[0], programUntilShown, velmora::startup::startAhead);
}
