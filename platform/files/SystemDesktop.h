#pragma once

#include "platform/text/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora::platform {

// What leaves the process towards the desktop: program starts, the browser and the end of the process.
// Tests install a recording double in place of the real one.
class SystemDesktop {
public:
    virtual ~SystemDesktop() = default;
    // The command line split at blanks, started detached, with no shell.
    virtual bool runProgram(const Text& commandLine) = 0;
    // The program at that path, whatever blanks it holds, started detached with these arguments.
    virtual bool startProgram(const Text& programPath, const std::vector<Text>& arguments) = 0;
    virtual bool openInBrowser(const Text& address) = 0;
    virtual void exitProcess(int code) = 0;
};

SystemDesktop& systemDesktop();
// nullptr puts the real desktop back.
void installSystemDesktop(SystemDesktop* desktop);

bool runProgram(const Text& commandLine);
bool startProgram(const Text& programPath, const std::vector<Text>& arguments = {});
bool openInBrowser(const Text& address);
// Runs the clean-ups registered with atProcessExit, then ends the process. Returns only under a test double.
void exitProcess(int code);
void atProcessExit(std::function<void()> cleanUp);
void runProcessExitCleanUps();

// The real desktop's view of a command line: the program (with "\" as "/") and its arguments.
struct ProgramCommand {
    std::string program;
    std::vector<std::string> arguments;
};
ProgramCommand splitCommandLine(const Text& commandLine);

} // namespace velmora::platform
