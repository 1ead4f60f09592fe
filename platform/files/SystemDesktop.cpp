/*
 * Starts programs, opens addresses and ends the process through a replaceable object: the free
 * functions forward to the installed desktop, or to the real one while none is installed.
 * Clean-ups gathered by atProcessExit wait in a list under a mutex until runProcessExitCleanUps
 * takes them. The real desktop runs them as the first step of its exit.
 */
#include "platform/files/SystemDesktop.h"

#include "platform/files/Paths.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStringList>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace velmora::platform {
namespace {

class RealDesktop final : public SystemDesktop {
public:
    bool runProgram(const Text& commandLine) override {
        const ProgramCommand command = splitCommandLine(commandLine);
        if (command.program.empty())
            return false;
        QStringList arguments;
        for (const std::string& argument : command.arguments)
            arguments << QString::fromStdString(argument);
        return QProcess::startDetached(QString::fromStdString(command.program), arguments);
    }

    // The arguments stay separate texts all the way, so one that contains a blank arrives whole,
    // which a command line cut by splitCommandLine cannot offer.
    bool startProgram(const Text& programPath, const std::vector<Text>& arguments) override {
        if (programPath.empty())
            return false;
        QStringList qtArguments;
        for (const Text& argument : arguments)
            qtArguments << QString::fromStdString(argument.toUtf8());
        return QProcess::startDetached(QString::fromStdString(toFileSystemPath(programPath)), qtArguments);
    }

    bool openInBrowser(const Text& address) override {
        return QDesktopServices::openUrl(QUrl(QString::fromStdString(address.toUtf8())));
    }

    void exitProcess(int code) override {
        // _Exit skips static destructors, atexit handlers and the flushing of streams, so both
        // steps must come before it. The flush is second so that it also covers what the clean-ups
        // print.
        runProcessExitCleanUps();
        std::fflush(nullptr);
        std::_Exit(code);
    }
};

RealDesktop realDesktop;
SystemDesktop* installed = nullptr;

std::mutex cleanUpMutex;
std::vector<std::function<void()>> cleanUps;

} // namespace

SystemDesktop& systemDesktop() {
    return installed ? *installed : realDesktop;
}

void installSystemDesktop(SystemDesktop* desktop) {
    // Only the pointer is kept: the caller's object must live until another one, or nullptr, is
    // installed.
    installed = desktop;
}

bool runProgram(const Text& commandLine) {
    return systemDesktop().runProgram(commandLine);
}

bool startProgram(const Text& programPath, const std::vector<Text>& arguments) {
    return systemDesktop().startProgram(programPath, arguments);
}

bool openInBrowser(const Text& address) {
    return systemDesktop().openInBrowser(address);
}

void exitProcess(int code) {
    systemDesktop().exitProcess(code);
}

void atProcessExit(std::function<void()> cleanUp) {
    std::lock_guard lock(cleanUpMutex);
    cleanUps.push_back(std::move(cleanUp));
}

void runProcessExitCleanUps() {
    std::vector<std::function<void()>> pending;
    {
        // The list is taken under the lock but run outside it, so a clean-up may call
        // atProcessExit without a deadlock; what it adds waits for the next call. A second call
        // does not repeat the clean-ups already taken.
        std::lock_guard lock(cleanUpMutex);
        pending.swap(cleanUps);
    }
    for (auto it = pending.rbegin(); it != pending.rend(); ++it)
        (*it)();
}

ProgramCommand splitCommandLine(const Text& commandLine) {
    ProgramCommand command;
    std::vector<std::string> pieces;
    std::string current;
    for (char c : commandLine.toUtf8()) {
        if (c == ' ') {
            if (!current.empty())
                pieces.push_back(std::move(current));
            // A moved-from string has no specified content, so it is cleared before the next
            // piece.
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        pieces.push_back(std::move(current));
    if (pieces.empty())
        return command;
    command.program = pieces.front();
    // Only the program gets forward slashes: "bin\tool  a\b" gives the program "bin/tool" and the
    // one argument "a\b", the double blank adding no empty piece.
    for (char& c : command.program)
        if (c == '\\')
            c = '/';
    command.arguments.assign(pieces.begin() + 1, pieces.end());
    return command;
}

} // namespace velmora::platform
