/*
 * Builds command lines from the program's folder; the banking one is only returned, for the caller
 * to start.
 */
#include "mainwindow/ProgramStarts.h"

#include "app/MemberState.h"
#include "app/SiteAddresses.h"
#include "platform/files/Paths.h"
#include "platform/files/SystemDesktop.h"

namespace velmora::mainwindow {

using namespace platform;

void restartProgram() {
    // Must come before exitProcess, since nothing after that call runs.
    startProgram(programFolder() + "\\" + programFileName());
    exitProcess(0);
}

Text bankingCommandLine(const Text& mode) {
    return programFolder() + "\\coffer.exe <%velmora%> " + app::serviceSiteAddress() + "/ " +
           app::memberState().userName + " name " + mode;
}

} // namespace velmora::mainwindow
