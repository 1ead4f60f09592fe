#include "startup/ProgramEntry.h"

#include "login/LoginWindow.h"
#include "platform/files/SystemDesktop.h"
#include "platform/ui/Application.h"
#include "platform/ui/WindowManager.h"
#include "startup/ProcessCleanUp.h"
#include "startup/ProgramFolderCheck.h"

namespace velmora::startup {

int programEntry() {
    resetProcessState();
    platform::atProcessExit(resetProcessState);
    removeStraySaveTemporaries();
    warnWhenProgramFolderIsReadOnly();

    auto& windows = platform::WindowManager::instance();
    windows.setQuitWhenLastWindowGone(true);
    platform::loadWindow<login::LoginWindow>();
    platform::runMessageLoop();

    windows.destroyAll();
    platform::runProcessExitCleanUps();
    return 0;
}

} // namespace velmora::startup
