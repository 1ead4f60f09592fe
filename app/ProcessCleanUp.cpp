/*
 * Puts the process-wide state back to its starting values, assigning into the existing objects so
 * that references to them stay valid.
 */
#include "app/ProcessCleanUp.h"

#include "app/MemberState.h"
#include "app/WorkerHandoff.h"
#include "login/SoftKeyboardState.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/SoftwareLists.h"

namespace velmora::app {

void resetProcessState() {
    memberState() = MemberState{};
    loginAttempt() = LoginAttempt{};
    WorkerHandoff& handoff = workerHandoff();
    // The atomic makes WorkerHandoff unassignable as a whole, so each slot is reset by itself; a
    // new slot needs its own line.
    handoff.workerDone.store(0, std::memory_order_release);
    handoff.loginReply = {};
    handoff.requestUrl = {};
    handoff.lastReply = {};
    handoff.countReply = {};
    login::softKeyboardState() = {};
    mainwindow::softwareCatalog().clear();
    mainwindow::userSoftwareList().clear();
    mainwindow::mainWindowState() = {};
}

} // namespace velmora::app
