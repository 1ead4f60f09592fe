/*
 * Puts the shared in-memory state back to its start and clears away what interrupted saves left on
 * disk. The program entry runs the reset before the first window is loaded and registers it again
 * as an exit clean-up; the stray files are removed once, right after the first reset.
 */
#include "startup/ProcessCleanUp.h"

#include "app/ColorScheme.h"
#include "app/MemberState.h"
#include "app/SoftwareCatalog.h"
#include "app/UserSoftwareList.h"
#include "app/WorkerHandoff.h"
#include "login/LoginRecordFile.h"
#include "login/SoftKeyboardState.h"
#include "mainwindow/MainWindowState.h"
#include "ordering/OrderWindowState.h"
#include "platform/files/FileSystem.h"
#include "report/RegionTable.h"
#include "report/TestInfoFormState.h"

namespace velmora::startup {

void resetProcessState() {
    app::memberState() = app::MemberState{};
    app::loginAttempt() = app::LoginAttempt{};
    app::WorkerHandoff& handoff = app::workerHandoff();
    // The atomic keeps the struct from being assigned whole, so its fields are cleared singly; a
    // new field needs a line here.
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
    app::ColorScheme::reset();
}

void removeStraySaveTemporaries() {
    platform::removeStrayTemporaries({login::LoginRecordFile::path(), login::LoginRecordFile::sortedCopyPath(),
                                      app::ColorScheme::filePath(), report::regionTablePath(),
                                      report::provinceCopyPath()});
}

} // namespace velmora::startup
