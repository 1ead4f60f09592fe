/*
 * Fills state objects of several modules with values other than their defaults, runs the clean-up
 * once and checks that they are back at their start. The objects are reached through functions
 * that return references to shared state, so the test and the clean-up work on the same ones. The
 * set-up matters as much as the checks, because a field still at its default would pass without
 * any reset.
 */
#include "app/MemberState.h"
#include "app/SoftwareCatalog.h"
#include "app/UserSoftwareList.h"
#include "app/WorkerHandoff.h"
#include "login/SoftKeyboardState.h"
#include "mainwindow/MainWindowState.h"
#include "report/TestInfoFormState.h"
#include "startup/ProcessCleanUp.h"

#include <gtest/gtest.h>

namespace velmora::startup {
namespace {

using platform::Text;

TEST(ProcessState, TheCleanUpPutsEveryStateObjectBackToItsStart) {
    // The values go in by position, so adding or moving a member of the struct shifts their
    // meaning here.
    app::memberState() = {"http://h", 2, 3, "u", 1, 1, "10001", "t"};
    app::loginAttempt() = {"u", "p"};
    // This reference is taken before the clean-up and read after it, so the reset has to change
    // the object in place.
    app::WorkerHandoff& handoff = app::workerHandoff();
    handoff.workerDone = 1;
    handoff.loginReply = "a";
    handoff.requestUrl = "b";
    handoff.lastReply = "c";
    handoff.countReply = "d";
    app::softwareCatalog().replace({app::CatalogEntry{}});
    app::userSoftwareList().replace({app::UserSoftwareEntry{7}});
    // Only the length counts: three default entries are enough to show that the list is emptied.
    login::softKeyboardState().keyButtons.resize(3);
    mainwindow::mainWindowState().marqueeStep = 4;
    report::TestInfoFormState& form = report::testInfoFormState();
    form.testItemId = "5";
    form.testInfoMode = "add";
    form.testInfoBaseUrl = "http://h";
    form.testInfoUrl = "http://h/p";
    form.testInfoReply = "r";
    form.testInfoDone = 1;

    resetProcessState();

    const app::MemberState& member = app::memberState();
    EXPECT_EQ(member.serverBase, Text());
    EXPECT_EQ(member.loginType, 0);
    EXPECT_EQ(member.siteIndex, 0);
    EXPECT_EQ(member.userName, Text());
    // One check covers both flags: with just one of them left at 1, the sum would be 1.
    EXPECT_EQ(member.loggedIn + member.everLoggedIn, 0);
    EXPECT_EQ(member.accountNumber, Text());
    EXPECT_EQ(member.userTypeText, Text());
    EXPECT_EQ(app::loginAttempt().loginNameInput, Text());
    EXPECT_EQ(app::loginAttempt().loginPasswordInput, Text());
    EXPECT_EQ(handoff.workerDone.load(), 0);
    EXPECT_TRUE(handoff.loginReply.empty() && handoff.requestUrl.empty() && handoff.lastReply.empty() &&
                handoff.countReply.empty());
    EXPECT_EQ(app::softwareCatalog().count(), 0);
    EXPECT_EQ(app::userSoftwareList().count(), 0);
    EXPECT_TRUE(login::softKeyboardState().keyButtons.empty());
    EXPECT_EQ(login::softKeyboardState().keyTexts, nullptr);
    EXPECT_EQ(mainwindow::mainWindowState().marqueeStep, 0);
    EXPECT_TRUE(form.testItemId.empty() && form.testInfoMode.empty() && form.testInfoBaseUrl.empty() &&
                form.testInfoUrl.empty() && form.testInfoReply.empty());
    EXPECT_EQ(form.testInfoDone.load(), 0);
}

} // namespace
} // namespace velmora::startup
