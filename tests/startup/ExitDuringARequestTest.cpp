#include "app/WorkerHandoff.h"
#include "mainwindow/MainWindow.h"
#include "platform/files/SystemDesktop.h"
#include "platform/ui/QtAccess.h"
#include "platform/ui/WindowManager.h"
#include "report/TestInfoFormState.h"
#include "report/TestInfoWindow.h"
#include "startup/ProcessCleanUp.h"
#include "tests/mainwindow/MainWindowFixture.h"

#include <QAction>
#include <gtest/gtest.h>

#include <vector>

namespace velmora::startup {
namespace {

using platform::Text;

// 退出 while a request is waited for: the exit's clean-up resets the process state on the user-interface thread
// while the request's worker is still out, so the worker must write none of that state.
class ExitDuringARequestTest : public mainwindow::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
        markLoggedIn("张三");
        platform::atProcessExit(resetProcessState);
    }
    void TearDown() override {
        platform::runProcessExitCleanUps(); // nothing registered is left for the next test
        MainWindowFixture::TearDown();
    }

    void clickMenu(const char* item) {
        QAction* action = platform::qtMenuAction(*window, item);
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }
    // 退出, then the clean-up that the real exit runs before the process ends.
    void exitNow() {
        clickMenu(mainwindow::MainMenuItems::kExit);
        platform::runProcessExitCleanUps();
    }

    mainwindow::MainWindow* window = nullptr;
};

TEST_F(ExitDuringARequestTest, DuringARefresh) {
    stand.holdNextReply("/vpx/list_soft.asp", [this] { exitNow(); });
    clickMenu(mainwindow::MainMenuItems::kRefreshServices);
    EXPECT_EQ(desktop.exits, std::vector<int>{0});
}

TEST_F(ExitDuringARequestTest, AfterTheReportFormClosedDuringASlowReload) {
    report::TestInfoFormState& form = report::testInfoFormState();
    form.testItemId = "5";
    form.testInfoMode = "add";
    form.testInfoBaseUrl = stand.serviceAddress();
    auto* reportForm = platform::loadWindow<report::TestInfoWindow>();
    ASSERT_NE(reportForm, nullptr);
    stand.holdNextReply("/vpx/list_item_info_j.asp", [this, reportForm] {
        reportForm->control(report::TestInfoControls::kCloseButton).click();
        exitNow();
    });
    reportForm->control(report::TestInfoControls::kReloadButton).click();

    EXPECT_EQ(desktop.exits, std::vector<int>{0});
    // What the exit reset stays reset: the reply of the gone form went nowhere.
    EXPECT_EQ(form.testInfoReply, Text());
    EXPECT_EQ(form.testInfoUrl, Text());
}

} // namespace
} // namespace velmora::startup
