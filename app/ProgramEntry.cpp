/*
 * Runs the program from a state reset to the window loop and back to a reset.
 */
#include "app/ProgramEntry.h"

#include "app/MemberState.h"
#include "app/ProcessCleanUp.h"
#include "login/LoginWindow.h"
#include "platform/files/SystemDesktop.h"
#include "platform/ui/WindowManager.h"

#include <QApplication>

namespace velmora::app {

int programEntry() {
    resetProcessState();
    platform::atProcessExit(resetProcessState);

    // Qt's own rule is switched off so that WindowManager alone decides when the loop ends.
    QApplication::setQuitOnLastWindowClosed(false);
    auto& windows = platform::WindowManager::instance();
    windows.setQuitWhenLastWindowGone(true);
    // Without a live window there would be no last one to end the loop.
    if (platform::loadWindow<login::LoginWindow>() && windows.liveWindowCount() > 0)
        QApplication::exec();

    windows.destroyAll();
    platform::runProcessExitCleanUps();
    return 0;
}

} // namespace velmora::app
