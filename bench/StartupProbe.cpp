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
    return velmora::platform::runApplication(argv[0], [] {
        velmora::bench::WindowShownExit exitWhenShown;
        return velmora::startup::programEntry();
    }, velmora::startup::startAhead);
}
