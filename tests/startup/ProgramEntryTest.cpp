#include "startup/ProgramEntry.h"
#include "app/MemberState.h"
#include "app/SiteAddresses.h"
#include "login/LoginWindow.h"
#include "platform/ui/WindowManager.h"
#include "tests/support/WindowTest.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace velmora::startup {
namespace {

using platform::Text;

using ProgramEntryTest = testing::WindowTest;

TEST_F(ProgramEntryTest, StartsWithTheLoginWindowAndCancelEndsTheLoopWithCodeZeroAndACleanState) {
    int windowsAtStart = 0;
    bool loginWindowShown = false;
    Text serverBaseAtStart;
    QTimer::singleShot(0, [&] {
        auto* loginWindow = platform::findWindow<login::LoginWindow>();
        windowsAtStart = platform::WindowManager::instance().liveWindowCount();
        loginWindowShown = loginWindow && loginWindow->visible();
        serverBaseAtStart = app::memberState().serverBase;
        if (loginWindow)
            loginWindow->control(login::LoginControls::kCancelButton).click();
    });

    EXPECT_EQ(programEntry(), 0);

    EXPECT_EQ(windowsAtStart, 1);
    EXPECT_TRUE(loginWindowShown);
    EXPECT_EQ(serverBaseAtStart, app::serviceSiteAddress());
    EXPECT_EQ(platform::WindowManager::instance().liveWindowCount(), 0);
    // The clean-up registered at the start has run: the state the login window set is gone.
    EXPECT_EQ(app::memberState().serverBase, Text());
    EXPECT_EQ(app::memberState().loginType, 0);
}

} // namespace
} // namespace velmora::startup
