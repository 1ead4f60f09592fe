#include "startup/ProcessCleanUp.h"

#include "app/MemberState.h"
#include "app/SoftwareCatalog.h"
#include "app/UserSoftwareList.h"
#include "app/WorkerHandoff.h"
#include "login/SoftKeyboardState.h"
#include "mainwindow/MainWindowState.h"
#include "ordering/OrderWindowState.h"
#include "report/TestInfoFormState.h"

namespace velmora::startup {

void resetProcessState() {
    app::memberState() = app::MemberState{};
    app::loginAttempt() = app::LoginAttempt{};
    app::WorkerHandoff& handoff = app::workerHandoff();
    handoff.workerDone.store(0, std::memory_order_release);
    handoff.loginReply = {};
    handoff.requestUrl = {};
    handoff.lastReply = {};
    handoff.countReply = {};
    app::softwareCatalog().clear();
    app::userSoftwareList().clear();
    login::softKeyboardState() = {};
    mainwindow::mainWindowState() = {};
    ordering::orderWindowState() = {};
    report::resetTestInfoFormState();
}

} // namespace velmora::startup
