/*
 * Runs the whole program entry inside the test process and checks what it shows, records and
 * leaves behind. Each test queues a zero-delay timer first, because programEntry does not return
 * until its message loop ends. The queued callback looks at the login window and closes it, which
 * lets the loop finish. What the callback sees goes into locals that are checked after the return.
 * The last test runs in a child process, since it needs a real process exit.
 */
#include "startup/ProgramEntry.h"
#include "app/MemberState.h"
#include "app/SiteAddresses.h"
#include "login/LoginWindow.h"
#include "platform/files/Paths.h"
#include "platform/files/SystemDesktop.h"
#include "platform/ui/WindowManager.h"
#include "service/DetachedRequest.h"
#include "service/Reply.h"
#include "tests/support/FileModes.h"
#include "tests/support/StandInService.h"
#include "tests/support/WindowTest.h"

#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace velmora::startup {
namespace {

using platform::Text;

using ProgramEntryTest = testing::WindowTest;

TEST_F(ProgramEntryTest, StartsWithTheLoginWindowAndCancelEndsTheLoopWithCodeZeroAndACleanState) {
    int windowsAtStart = 0;
    bool loginWindowShown = false;
    Text serverBaseAtStart;
    // The server base has to be read in here, while the loop runs: by the time programEntry
    // returns, the clean-up has emptied it.
    QTimer::singleShot(0, [&] {
        auto* loginWindow = platform::findWindow<login::LoginWindow>();
        windowsAtStart = platform::WindowManager::instance().liveWindowCount();
        loginWindowShown = loginWindow && loginWindow->visible();
        serverBaseAtStart = app::memberState().serverBase;
        if (loginWindow)
            loginWindow->control(login::LoginControls::kCancelButton).click();
    });

    EXPECT_EQ(programEntry(), 0);

    // The recording desktop only notes the exit code, so the test goes on running and can check
    // that exactly one exit, with code 0, was asked for.
    EXPECT_EQ(desktop.exits, std::vector<int>{0});
    EXPECT_EQ(windowsAtStart, 1);
    EXPECT_TRUE(loginWindowShown);
    EXPECT_EQ(serverBaseAtStart, app::serviceSiteAddress());
    EXPECT_EQ(platform::WindowManager::instance().liveWindowCount(), 0);
    // The clean-up registered at the start has run: the state the login window set is gone.
    EXPECT_EQ(app::memberState().serverBase, Text());
    EXPECT_EQ(app::memberState().loginType, 0);
}

TEST_F(ProgramEntryTest, AProgramFolderThatTakesNoFilesIsToldOnceAtTheStart) {
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "writable" : "read-only");
        // Both passes share one fixture, so the boxes and exits of the writable pass must go
        // before the read-only pass counts its own.
        desktop.clearRecords();
        // Destroyed at the end of each pass, which gives the folder its permissions back before
        // the fixture removes it.
        std::optional<testing::UnwritableFolder> readOnly;
        if (!writable) {
            readOnly.emplace(folder.path().toStdString());
            if (!readOnly->writesFail())
                GTEST_SKIP() << "this process can write in any folder";
        }
        // One box here and still one at the end means the warning came before the loop and the tab
        // press did not repeat it.
        std::size_t boxesWhenTheLoopRan = 0;
        QTimer::singleShot(0, [&] {
            boxesWhenTheLoopRan = desktop.messageBoxes.size();
            auto* loginWindow = platform::findWindow<login::LoginWindow>();
            ASSERT_NE(loginWindow, nullptr);
            loginWindow->raiseEvent(login::LoginControls::kNicknameTab, platform::Event::PointerPressed);
            loginWindow->control(login::LoginControls::kCancelButton).click();
        });
        EXPECT_EQ(programEntry(), 0);

        if (writable) {
            EXPECT_TRUE(desktop.messageBoxes.empty());
            continue;
        }
        ASSERT_EQ(desktop.messageBoxes.size(), 1u);
        EXPECT_EQ(boxesWhenTheLoopRan, 1u);
        EXPECT_EQ(desktop.messageBoxes[0].icon, platform::MessageIcon::Warning);
        const std::string text = desktop.messageBoxes[0].text.toUtf8();
        EXPECT_NE(text.find("不能写入"), std::string::npos) << text;
        EXPECT_NE(text.find("不会记住"), std::string::npos) << text;
    }
}

// The state a worker may touch: destroyed while a detached request is still pending, it stops the process.
struct StateWorkersTouch {
    // Aborting turns the expected exit code 0 into a signal, which fails the death test.
    ~StateWorkersTouch() {
        if (service::pendingDetachedRequests() > 0)
            std::abort();
    }
};

TEST(ProcessEndTest, AfterTheLoopTheProcessEndsWithCodeZeroBeforeAnyStateGoesUnderARunningWorker) {
    // This style runs the test binary afresh for the child instead of only forking, so the child
    // does not start from a copy of a process that already has threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // std::exit destroys statics but not the block's locals, so the temporary folder is removed by
    // the exit handler, and its captured reference is still valid then.
    EXPECT_EXIT(
        {
            static StateWorkersTouch state;
            QTemporaryDir folder;
            platform::setProgramFolder(Text::fromUtf8(folder.path().toStdString()));
            platform::atProcessExit([&folder] { folder.remove(); });
            testing::StandInService stand;
            stand->setFailure(devservice::FailureMode::Never, "/vpx/online_num.asp");
            const Text hungPage = stand.serviceAddress() + "/vpx/online_num.asp";
            // The last window goes while a request still hangs on the service.
            QTimer::singleShot(0, [&hungPage] {
                service::runDetachedRequest([hungPage] { return service::fetchReply(hungPage); }, [](const Text&) {});
                platform::destroyWindow(platform::findWindow<login::LoginWindow>());
            });
            std::exit(programEntry()); // as main returns
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace velmora::startup
