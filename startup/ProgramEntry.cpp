#include "startup/ProgramEntry.h"

#include "login/LoginRecordFile.h"
#include "login/LoginWindow.h"
#include "platform/files/SystemDesktop.h"
#include "platform/net/Http.h"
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
    // Once the login window is on the screen, while the member fills it in: the login then finds libcurl and the
    // picture decoders loaded.
    platform::afterFirstWindowPainted([] {
        platform::loadHttpAhead();
        platform::loadPictureDecodersAhead();
    });
    platform::runMessageLoop();

    windows.destroyAll();
    platform::runProcessExitCleanUps();
    // The process ends here, as the menus end it: a detached worker that still runs (a picture or an order in flight)
    // would meet static state destroyed under it if main returned.
    platform::exitProcess(0);
    return 0;
}

void startAhead() {
    login::LoginRecordFile::deriveKeyAhead();
}

} // namespace velmora::startup
