#include "account/RegisterWindow.h"
#include "app/MemberState.h"
#include "app/SiteAddresses.h"
#include "login/LoginRecordFile.h"
#include "login/LoginWindow.h"
#include "login/SoftKeyboardState.h"
#include "mainwindow/MainWindow.h"
#include "platform/files/FileSystem.h"
#include "platform/text/TextOps.h"
#include "platform/ui/QtAccess.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/ListView.h"
#include "platform/ui/controls/Timer.h"
#include "service/PasswordDigest.h"
#include "tests/login/LoginRecordFixture.h"
#include "tests/login/LoginWindowSteps.h"
#include "tests/support/CaseName.h"
#include "tests/support/FileModes.h"
#include "tests/support/StandInService.h"
#include "tests/support/Typing.h"

#include <QAction>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace velmora::login {
namespace {

using namespace platform;
using namespace LoginControls;
using testing::gbk;

using testing::pressKeyboardKey;
using testing::rememberedLogins;

class LoginSequenceTest : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(service->start());
        service.installSiteAddresses();
        loginWindow = loadWindow<LoginWindow>();
        ASSERT_NE(loginWindow, nullptr);
        service->clearRequests();
        desktop.clearRecords();
    }
    // The base class goes first, while the service is still running; the service stops after that.
    void TearDown() override {
        WindowTest::TearDown();
        service->stop();
        service->clearFailures();
    }

    // The tab counts from 1 like the stored login type, the array from 0: tab 3 clicks tabs[2],
    // the e-mail tab. The remember box is set either way, so a tick taken over from a remembered
    // login does not leak into the case. The verify-user box is left as it is; a case that needs
    // it sets it itself after this call.
    void typeLogin(int tab, const Text& name, const Text& password, bool remember = false) {
        const char* tabs[] = {kNumberTab, kNicknameTab, kEmailTab};
        QTest::mouseClick(qtWidget(loginWindow->control(tabs[tab - 1])), Qt::LeftButton);
        loginWindow->control(kNameBox).setText(name);
        loginWindow->control(kPasswordBox).setText(password);
        loginWindow->control<CheckBox>(kRememberPasswordBox).setChecked(remember);
    }
    // Must not be called through a pointer left from a login that succeeded, as that window is
    // gone; reopenLoginWindow gives a new one.
    void pressLogin() { loginWindow->control(kLoginButton).click(); }
    // A fresh login window, as the next start of the program shows it.
    void reopenLoginWindow() {
        // Destroys the main window of an earlier login too. The program folder stays, so the new
        // window finds the logins remembered so far.
        WindowManager::instance().destroyAll();
        loginWindow = loadWindow<LoginWindow>();
        ASSERT_NE(loginWindow, nullptr);
        // The service's request log is not cleared here: a case that counts requests per round
        // calls clearRequests itself after reopening.
        desktop.clearRecords();
    }

    // In the order of arrival and with repeats kept, so the two requests for the user information
    // show up as two entries.
    std::vector<std::string> pagesRequested() {
        std::vector<std::string> pages;
        for (const auto& request : service->requests())
            pages.push_back(request.page);
        return pages;
    }

    testing::StandInService service;
    // Valid from SetUp or reopenLoginWindow until a login succeeds; a refused login leaves the
    // same window in place.
    LoginWindow* loginWindow = nullptr;
};

// A fixture whose every case is a test of its own, with a fresh program folder and fresh windows.
template <class Case> class LoginCaseTest : public LoginSequenceTest, public ::testing::WithParamInterface<Case> {};

// The type is both the tab to click and the number stored in the record; typeKey is the word the
// requests carry for it.
struct LoginTypeCase {
    const char* name;
    int type;
    const char* typeKey;
    const char* loginName;
    const char* password;
};

// GoogleTest finds this by argument-dependent lookup. Without it a case would be printed as raw
// bytes, mostly pointers that differ from run to run.
void PrintTo(const LoginTypeCase& c, std::ostream* out) {
    *out << c.name;
}

using SuccessfulLoginTest = LoginCaseTest<LoginTypeCase>;

TEST_P(SuccessfulLoginTest, TakesTheMainRoad) {
    const LoginTypeCase& c = GetParam();
    typeLogin(c.type, gbk(c.loginName), gbk(c.password));
    pressLogin();

    // The order matters to the rest of the test, which takes the login from index 2 and the two
    // information requests from 3 and 4.
    EXPECT_EQ(pagesRequested(), (std::vector<std::string>{"/vpx/online_num.asp", "/vpx/list_num.asp", "/vpx/User.asp",
                                                          "/vpx/user_info_ec.asp", "/vpx/user_info_ec.asp",
                                                          "/vpx/list_soft.asp", "/vpx/user_soft.asp"}));
    const auto requests = service->requests();
    // The comparison above reports a difference but lets the test go on, so the size is made
    // certain before the fixed indices are used.
    ASSERT_GE(requests.size(), 5u);
    const auto& loginRequest = requests[2];
    EXPECT_EQ(loginRequest.keys(), (std::vector<std::string>{"type", "UserName", "Password", "Submit"}));
    EXPECT_EQ(loginRequest.value("type"), c.typeKey);
    // The logged values compare as UTF-8, so the literal stands as it is here, although the window
    // was given its GBK form.
    EXPECT_EQ(loginRequest.value("UserName"), c.loginName);
    EXPECT_EQ(loginRequest.value("Password"), service::hashPassword16(gbk(c.password)).toUtf8());
    EXPECT_EQ(loginRequest.value("Submit"), "OK");
    // The first information request asks by what was typed, the second by the name the first one
    // returned. For the account number 10001 that is "vlid" first, then "name" with 张三.
    EXPECT_EQ(requests[3].value("typelog"), c.typeKey);
    EXPECT_EQ(requests[4].value("typelog"), "name");
    EXPECT_EQ(requests[4].value("UserName"), "张三");

    EXPECT_FALSE(windowExists<LoginWindow>());
    auto* mainWindow = findWindow<mainwindow::MainWindow>();
    ASSERT_NE(mainWindow, nullptr);
    EXPECT_TRUE(mainWindow->control("高级选择夹1").visible());
    EXPECT_FALSE(mainWindow->control("透明标签4").visible());
    EXPECT_EQ(mainWindow->control<Timer>("时钟3").interval(), 0);
    EXPECT_EQ(mainWindow->control<Timer>("时钟2").interval(), 2000);

    const app::MemberState& member = app::memberState();
    EXPECT_EQ(member.loggedIn, 1);
    EXPECT_EQ(member.everLoggedIn, 1);
    EXPECT_EQ(member.userName, gbk("张三"));
    EXPECT_EQ(member.loginType, 2); // the service named the member: later command lines say "name"
    EXPECT_EQ(member.accountNumber, Text("10001"));

    ASSERT_EQ(desktop.notices.size(), 1u);
    EXPECT_EQ(desktop.notices[0].title, gbk("欢迎张三登陆Velmora"));
    EXPECT_NE(findText(desktop.notices[0].body, "10001"), -1);
    EXPECT_NE(findText(desktop.notices[0].body, gbk("用户类型：普通会员")), -1);
    EXPECT_EQ(desktop.notices[0].firstColor, 0x00FFCC99u);
    EXPECT_TRUE(desktop.messageBoxes.empty());

    // The record keeps the login as typed, not as the service resolved it: the e-mail login is
    // stored as type 3 with its address, while the member state above already says type 2 and 张三.
    const auto stored = rememberedLogins();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].type, c.type);
    EXPECT_EQ(stored[0].name, gbk(c.loginName));
}

INSTANTIATE_TEST_SUITE_P(EachType, SuccessfulLoginTest,
                         ::testing::Values(LoginTypeCase{"AccountNumber", 1, "vlid", "10001", "zs123456"},
                                           LoginTypeCase{"Nickname", 2, "name", "张三", "zs123456"},
                                           LoginTypeCase{"Email", 3, "email", "zhangsan@velmora.example", "zs123456"}),
                         testing::caseName<LoginTypeCase>);

// The failure mode applies to the login page alone; None leaves the answer to the service itself.
// The text and the title are those of the one message box expected.
struct FailureCase {
    const char* name;
    const char* loginName;
    const char* password;
    devservice::FailureMode failure;
    const char* text;
    const char* title;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

using FailedLoginTest = LoginCaseTest<FailureCase>;

TEST_P(FailedLoginTest, BringsTheLoginWindowBackAndSaysWhy) {
    const FailureCase& c = GetParam();
    service->setFailure(c.failure, "/vpx/User.asp");
    typeLogin(1, gbk(c.loginName), gbk(c.password));
    pressLogin();

    ASSERT_EQ(desktop.messageBoxes.size(), 1u);
    EXPECT_EQ(desktop.messageBoxes[0].text, gbk(c.text));
    EXPECT_EQ(desktop.messageBoxes[0].title, gbk(c.title));
    EXPECT_EQ(desktop.messageBoxes[0].icon, MessageIcon::Error);
    EXPECT_FALSE(windowExists<mainwindow::MainWindow>());
    ASSERT_TRUE(windowExists<LoginWindow>());
    // The window is the same object as before the press, with both entries kept, so the user can
    // correct one and try again.
    EXPECT_TRUE(loginWindow->visible());
    EXPECT_EQ(loginWindow->control(kNameBox).text(), gbk(c.loginName));
    EXPECT_EQ(loginWindow->control(kPasswordBox).text(), gbk(c.password));
    EXPECT_EQ(app::memberState().loggedIn, 0);
    // An absent file and a file without records both count as empty here.
    EXPECT_TRUE(rememberedLogins().empty());
    // Incomplete input is caught before the login request: a message box alone would not show that
    // nothing went to the login page.
    if (*c.loginName == '\0' || *c.password == '\0') {
        EXPECT_TRUE(service.requestsFor("/vpx/User.asp").empty());
    }
}

const char* const kWrongCredentials = "登陆失败,请确认你的用户名和密码是否正确!";
const char* const kNetworkError = "登陆失败,请检查您的网络连接是否正常!";
const char* const kIncompleteInput = "登陆失败,请确认您的注册用户名和用户密码输入完整!";

// An empty body and an error page end in the same message as a lost connection; the message about
// wrong credentials needs the service's explicit refusal.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailedLoginTest,
    ::testing::Values(
        FailureCase{"WrongPassword", "10001", "nope", devservice::FailureMode::None, kWrongCredentials, "登陆失败"},
        FailureCase{"EmptyName", "", "zs123456", devservice::FailureMode::None, kIncompleteInput, "信息不完整"},
        FailureCase{"EmptyPassword", "10001", "", devservice::FailureMode::None, kIncompleteInput, "信息不完整"},
        FailureCase{"EmptyReply", "10001", "zs123456", devservice::FailureMode::EmptyBody, kNetworkError, "网络错误"},
        FailureCase{"ErrorPage", "10001", "zs123456", devservice::FailureMode::ServerError, kNetworkError, "网络错误"}),
    testing::caseName<FailureCase>);

struct LoginReplyCase {
    const char* name;
    const char* reply;
    const char* title; // "" for a success
};

void PrintTo(const LoginReplyCase& c, std::ostream* out) {
    *out << c.name;
}

using LoginReplyTest = LoginCaseTest<LoginReplyCase>;

TEST_P(LoginReplyTest, IsTestedExactly) {
    const LoginReplyCase& c = GetParam();
    // The fixed reply replaces the service's own check of the credentials, so the reply text alone
    // decides the outcome.
    service->setPageReply("/vpx/User.asp", gbk(c.reply).bytes());
    typeLogin(1, "10001", "zs123456");
    pressLogin();
    if (*c.title == '\0') {
        EXPECT_TRUE(desktop.messageBoxes.empty());
        EXPECT_EQ(app::memberState().loggedIn, 1);
    } else {
        ASSERT_EQ(desktop.messageBoxes.size(), 1u);
        EXPECT_EQ(desktop.messageBoxes[0].title, gbk(c.title));
    }
}

// The refusal must match as a whole, the success as a prefix. One "!" after 用户名或密码错误 turns the
// refusal into a network error, whereas 登陆成功，欢迎 still logs in. 登陆 is shorter than the success
// prefix and counts as a network error.
INSTANTIATE_TEST_SUITE_P(Replies, LoginReplyTest,
                         ::testing::Values(LoginReplyCase{"WrongCredentials", "用户名或密码错误", "登陆失败"},
                                           LoginReplyCase{"NotTheWholeReply", "用户名或密码错误!", "网络错误"},
                                           LoginReplyCase{"Success", "登陆成功", ""},
                                           LoginReplyCase{"SuccessWithMore", "登陆成功，欢迎", ""},
                                           LoginReplyCase{"ShorterThanThePrefix", "登陆", "网络错误"}),
                         testing::caseName<LoginReplyCase>);

struct UserInfoCase {
    const char* name;
    const char* first;
    const char* second;
    const char* userName;
    int loginType;
    const char* account;
};

void PrintTo(const UserInfoCase& c, std::ostream* out) {
    *out << c.name;
}

using UserInfoTest = LoginCaseTest<UserInfoCase>;

TEST_P(UserInfoTest, RepliesFillOnlyWhatTheyHold) {
    const UserInfoCase& c = GetParam();
    // Both information requests go to one page, so the observer counts them and swaps the page's
    // reply when the second arrives. This relies on the observer running before the reply is
    // chosen: the first request gets c.first, the second already c.second.
    int infoRequests = 0;
    service->setRequestObserver([&](const devservice::LoggedRequest& request) {
        if (request.page == "/vpx/user_info_ec.asp" && ++infoRequests == 2)
            service->setPageReply("/vpx/user_info_ec.asp", gbk(c.second).bytes());
    });
    service->setPageReply("/vpx/user_info_ec.asp", gbk(c.first).bytes());
    typeLogin(1, "10001", "zs123456");
    pressLogin();
    // The observer refers to locals of this test, so it is taken off before they go out of scope.
    service->setRequestObserver({});
    EXPECT_EQ(app::memberState().loggedIn, 1);
    EXPECT_EQ(app::memberState().userName, gbk(c.userName));
    EXPECT_EQ(app::memberState().loginType, c.loginType);
    EXPECT_EQ(app::memberState().accountNumber, gbk(c.account));
    ASSERT_EQ(desktop.notices.size(), 1u);
    EXPECT_EQ(desktop.notices[0].title, gbk("欢迎") + gbk(c.userName) + gbk("登陆Velmora"));
}

// Fields count from 1 and the leading "#" makes field 1 empty, so 10001 is field 2 and the name
// field 4. The login type shows whether the first reply gave a name: without one it stays 1, even
// though the second reply then supplies 张三; with one it becomes 2, even when the second reply
// empties the name again.
INSTANTIATE_TEST_SUITE_P(
    UserInformation, UserInfoTest,
    ::testing::Values(
        // An empty field 4: the typed name stays.
        UserInfoCase{"FirstWithoutAName", "#10001#普通会员#", "#10001#普通会员#张三", "张三", 1, "10001"},
        // The second form takes an empty name.
        UserInfoCase{"SecondWithoutAName", "#10001#普通会员#张三", "#10001#普通会员#", "", 2, "10001"},
        // Both fail: the login still succeeds.
        UserInfoCase{"BothFail", "", "", "10001", 1, ""}),
    testing::caseName<UserInfoCase>);

TEST_F(LoginSequenceTest, AnUnreachableServiceIsANetworkError) {
    // The installed addresses stay, so the requests go where nothing answers. TearDown stops the
    // service once more, so stop has to bear a second call.
    service->stop();
    typeLogin(1, "10001", "zs123456");
    pressLogin();
    ASSERT_EQ(desktop.messageBoxes.size(), 1u);
    EXPECT_EQ(desktop.messageBoxes[0].title, gbk("网络错误"));
    EXPECT_TRUE(windowExists<LoginWindow>());
}

TEST_F(LoginSequenceTest, ANameOrPasswordGbkCannotHoldIsRefusedNamingItsFieldAndNothingIsSent) {
    // The message names the field as the chosen tab labels it: the same name box is Velmora号码 on
    // tab 1 and 邮箱地址 on tab 3.
    const struct {
        int tab;
        const char* box;
        const char* field;
    } cases[] = {{1, kNameBox, "Velmora号码"}, {2, kPasswordBox, "用户密码"}, {3, kNameBox, "邮箱地址"}};
    for (const auto& c : cases) {
        // Both boxes first get valid entries, so the refusal can come only from the box typed into
        // next.
        typeLogin(c.tab, "10001", "zs123456");
        testing::typeText(loginWindow->control(c.box), "x😀y&z");
        desktop.clearRecords();
        pressLogin();
        ASSERT_EQ(desktop.messageBoxes.size(), 1u) << c.field;
        EXPECT_EQ(desktop.messageBoxes[0].text.toUtf8(),
                  std::string("“") + c.field + "”中有无法发送的字符（例如表情符号），请修改后再试。");
        EXPECT_EQ(desktop.messageBoxes[0].icon, MessageIcon::Error);
        EXPECT_TRUE(loginWindow->visible());
        EXPECT_FALSE(windowExists<mainwindow::MainWindow>());
    }
    // Checked over all three rounds: not even the two count requests that precede a login may have
    // gone out.
    EXPECT_TRUE(service->requests().empty());
}

TEST_F(LoginSequenceTest, ThePasswordIsKeptOnlyWhileItIsToBeRemembered) {
    // The third login matters most: it updates the record that the second one gave a password, and
    // has to erase that password and both ticks.
    const struct {
        bool remember;
        const char* storedPassword;
    } logins[] = {{false, ""}, {true, "zs123456"}, {false, ""}};
    for (const auto& login : logins) {
        reopenLoginWindow();
        typeLogin(1, "10001", "zs123456", login.remember);
        loginWindow->control<CheckBox>(kVerifyUserBox).setChecked(login.remember);
        pressLogin();
        const auto stored = rememberedLogins();
        ASSERT_EQ(stored.size(), 1u); // one record per type and name
        EXPECT_EQ(stored[0].password, Text(login.storedPassword));
        EXPECT_EQ(stored[0].remember, login.remember);
        EXPECT_EQ(stored[0].verifyUser, login.remember);
    }
}

TEST_F(LoginSequenceTest, ANameTooLongToRememberStillLogsInAndLeavesNoEmptyRecord) {
    // The service is made to accept any name, since the long one is no account of its own.
    service->setPageReply("/vpx/User.asp", gbk("登陆成功").bytes());
    for (int login = 0; login < 2; ++login) {
        reopenLoginWindow();
        // 129 bytes, one more than the 128 the name field holds. The second round and the empty
        // list afterwards would show a blank record left by the first.
        typeLogin(1, Text(std::string(129, '1')), "zs123456", true);
        pressLogin();
        EXPECT_EQ(app::memberState().loggedIn, 1);
        EXPECT_TRUE(desktop.messageBoxes.empty());
    }
    EXPECT_TRUE(rememberedLogins().empty());
    reopenLoginWindow();
    EXPECT_EQ(loginWindow->control<ComboBox>(kNameBox).count(), 0);
}

TEST_F(LoginSequenceTest, TheNextLoginKeepsADamagedRecordFileAsideAndRemembersInAnEmptyOne) {
    // Begins with the same four bytes as a valid record file, so looking at the start of the file
    // is not enough to find the damage.
    const Bytes damaged = "XQDE this is not a database";
    ASSERT_TRUE(writeFileBytes(LoginRecordFile::path(), damaged));
    reopenLoginWindow();
    typeLogin(1, "10001", "zs123456", true);
    pressLogin();
    EXPECT_EQ(app::memberState().loggedIn, 1);
    EXPECT_EQ(readFileBytes(programPath("sys_vlm.xdb.damaged")), damaged);
    const auto stored = rememberedLogins();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].name, Text("10001"));
    EXPECT_EQ(stored[0].password, Text("zs123456"));
}

TEST_F(LoginSequenceTest, InAProgramFolderThatTakesNoFilesTheLoginGoesOnInTheSkinColours) {
    // Must happen while the folder still takes changes; the main window then has no colour file to
    // read and cannot write one.
    ASSERT_TRUE(deleteFile(programPath("color.ini")));
    const std::optional<Bytes> records = readFileBytes(LoginRecordFile::path());
    {
        testing::UnwritableFolder readOnly(folder.path().toStdString());
        // A process with root's rights writes despite the folder's permissions, and the case would
        // then prove nothing.
        if (!readOnly.writesFail())
            GTEST_SKIP() << "this process can write in any folder";
        reopenLoginWindow();
        typeLogin(1, "10001", "zs123456", true);
        pressLogin();
        EXPECT_EQ(app::memberState().loggedIn, 1);
        EXPECT_TRUE(desktop.messageBoxes.empty());
        auto* mainWindow = findWindow<mainwindow::MainWindow>();
        ASSERT_NE(mainWindow, nullptr);
        EXPECT_EQ(mainWindow->backColor(), 0x00fff6ebu);
    }
    // Compares optionals, so it also holds when there was no record file before and there is still
    // none.
    EXPECT_EQ(readFileBytes(LoginRecordFile::path()), records);
}

TEST_F(LoginSequenceTest, TheLoginIsRememberedAsTheWindowShowedItAtTheClick) {
    // The window changes while the login request is out: the record keeps what was pressed with.
    bool changed = false;
    // The callback runs while the login waits for this reply, so the changes fall after the click
    // and before the record is written.
    service.holdNextReply("/vpx/User.asp", [this, &changed] {
        loginWindow->control<CheckBox>(kRememberPasswordBox).setChecked(false);
        loginWindow->control<CheckBox>(kVerifyUserBox).setChecked(false);
        loginWindow->control(kNameBox).setText("10002");
        changed = true;
    });
    typeLogin(1, "10001", "zs123456", true);
    loginWindow->control<CheckBox>(kVerifyUserBox).setChecked(true);
    pressLogin();
    service->setRequestObserver({});
    // Without this the test would also pass if the callback had never run.
    EXPECT_TRUE(changed);
    const auto stored = rememberedLogins();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].name, Text("10001"));
    EXPECT_EQ(stored[0].password, Text("zs123456"));
    EXPECT_TRUE(stored[0].remember);
    EXPECT_TRUE(stored[0].verifyUser);
}

TEST_F(LoginSequenceTest, TheLatestLoginIsListedFirst) {
    const auto logInAs = [this](const char* name, const char* password) {
        reopenLoginWindow();
        typeLogin(1, name, password);
        pressLogin();
        EXPECT_EQ(app::memberState().loggedIn, 1) << name;
    };
    const auto listed = [this] {
        reopenLoginWindow();
        return testing::listedNames(*loginWindow);
    };
    logInAs("10001", "zs123456");
    // The clock moves only by hand. One minute between logins gives them different times; with
    // equal times the order of the list would be undecided.
    clock.advance(60'000);
    logInAs("10002", "lisi2005");
    EXPECT_EQ(listed(), (std::vector<Text>{"10002", "10001"}));
    clock.advance(60'000);
    logInAs("10001", "zs123456");
    EXPECT_EQ(listed(), (std::vector<Text>{"10001", "10002"}));

    // The file keeps its own order: the third login updated the first record in place, so 10001 is
    // still at index 0 and there are two records, not three.
    const auto stored = rememberedLogins();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].lastLogin, clock.now()); // 10001, just now
}

TEST_F(LoginSequenceTest, TheKeyboardsEnterStartsTheLogin) {
    loginWindow->control(kSoftKeyboardButton).click();
    typeLogin(1, "10001", "zs123456");
    pressKeyboardKey("et");
    EXPECT_EQ(service.requestsFor("/vpx/User.asp").size(), 1u);
    EXPECT_EQ(app::memberState().loggedIn, 1);
    EXPECT_FALSE(windowExists<LoginWindow>());
    EXPECT_TRUE(windowExists<mainwindow::MainWindow>());
}

TEST_F(LoginSequenceTest, TheKeyboardsEnterDuringALoginStartsNoSecondOne) {
    loginWindow->control(kSoftKeyboardButton).click();
    typeLogin(1, "10001", "zs123456");
    // The key is pressed while the first login's request is unanswered, the moment when a second
    // login could start. The keyboard was opened beforehand so that its key is there to press.
    service.holdNextReply("/vpx/User.asp", [this] { pressKeyboardKey("et"); });
    pressLogin();
    EXPECT_EQ(service.requestsFor("/vpx/User.asp").size(), 1u);
    EXPECT_TRUE(windowExists<mainwindow::MainWindow>());
    EXPECT_EQ(app::memberState().loggedIn, 1);
}

TEST_F(LoginSequenceTest, TheLogoutNamesTheSiteRowChosenAtTheLoginCountingFromOne) {
    // The value sent is the row plus one, with 0 for no choice: row 0 gives "1", row 7 gives "8".
    const struct {
        int row; // -1: none chosen
        const char* web;
    } cases[] = {{-1, "0"}, {0, "1"}, {7, "8"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        reopenLoginWindow();
        // Drops the login and logout of the round before, which would otherwise upset the count of
        // two below.
        service->clearRequests();
        if (c.row >= 0)
            loginWindow->control<ListView>(kSiteList).setSelection(c.row);
        typeLogin(1, "10001", "zs123456");
        pressLogin();
        auto* mainWindow = findWindow<mainwindow::MainWindow>();
        ASSERT_NE(mainWindow, nullptr);
        mainWindow->requestClose();
        const auto sent = service.requestsFor("/vpx/User.asp");
        ASSERT_EQ(sent.size(), 2u); // the login, then the logout
        EXPECT_FALSE(sent[0].has("web"));
        EXPECT_EQ(sent[1].value("web"), c.web);
    }
}

TEST_F(LoginSequenceTest, TheWelcomeNoticeHasItsFontsLinkLayoutAndColours) {
    typeLogin(1, "10001", "zs123456");
    pressLogin();
    ASSERT_EQ(desktop.notices.size(), 1u);
    const NoticeRequest& notice = desktop.notices[0];
    EXPECT_EQ(notice.title.toUtf8(), "欢迎张三登陆Velmora");
    EXPECT_EQ(notice.titleFont.toUtf8(), "宋体");
    EXPECT_EQ(notice.titleFontSize, 9);
    // The whole body, unlike the main login test, which looks for parts of it: this fixes the
    // order of the lines and their breaks.
    EXPECT_EQ(notice.body.toUtf8(), "Velmora号码：10001\r\n用户名称：张三\r\n用户类型：普通会员");
    EXPECT_EQ(notice.bodyFont.toUtf8(), "宋体");
    EXPECT_EQ(notice.bodyFontSize, 10);
    EXPECT_EQ(notice.linkAddress.toUtf8(), app::serviceSiteAddress().toUtf8());
    EXPECT_EQ(std::vector<int>(std::begin(notice.layout), std::end(notice.layout)), (std::vector<int>{10, 10, 16, 2}));
    EXPECT_EQ(notice.firstColor, 0x00FFCC99u);
    EXPECT_EQ(notice.secondColor, 0x00FFFFFFu);
}

TEST_F(LoginSequenceTest, EveryRequestFromTheLoginToTheLogoutCarriesItsValuesPercentEncodedOnTheWire) {
    service->setPageReply("/vpx/User.asp", gbk("登陆成功").bytes());
    // Field 4 gives the member a name with its own characters to encode. Requests after this reply
    // carry that name, those before it the typed one.
    service->setPageReply("/vpx/user_info_ec.asp", gbk("#10001#普通会员#张+三 %").bytes());
    typeLogin(1, gbk("a+b %&=#张"), "pw");
    pressLogin();
    ASSERT_EQ(app::memberState().loggedIn, 1);
    // Login and logout use the same page, so its reply has to change between them.
    service->setPageReply("/vpx/User.asp", gbk("退出成功").bytes());
    auto* mainWindow = findWindow<mainwindow::MainWindow>();
    ASSERT_NE(mainWindow, nullptr);
    mainWindow->requestClose();

    // GBK bytes, percent-encoded: 张 is D5 C5. A plus sign becomes %2B and a space %20, so a
    // literal "+" cannot be taken for a space.
    const std::string typed = "a%2Bb%20%25%26%3D%23%D5%C5";
    const std::string named = "%D5%C5%2B%C8%FD%20%25";
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"/vpx/online_num.asp", ""},
        {"/vpx/list_num.asp", ""},
        {"/vpx/User.asp",
         "type=vlid&UserName=" + typed + "&Password=" + service::hashPassword16("pw").bytes() + "&Submit=OK"},
        {"/vpx/user_info_ec.asp", "typelog=vlid&UserName=" + typed},
        {"/vpx/user_info_ec.asp", "typelog=name&UserName=" + named},
        {"/vpx/list_soft.asp", ""},
        {"/vpx/user_soft.asp", "soft_user=" + named},
        {"/vpx/User.asp", "UserName=" + named + "&Password=1&web=0&state=%CD%CB%B3%F6&Submit=OK"},
    };
    // Takes the raw queries, because decoded values would look alike whichever way they had been
    // encoded.
    std::vector<std::pair<std::string, std::string>> sent;
    for (const auto& request : service->requests())
        sent.emplace_back(request.page, request.rawQuery());
    EXPECT_EQ(sent, expected);
}

// 个人银行 during the busy view reads the member's name while the login's workers are out: they hand their results to
// this thread instead of writing the member's state under it.
TEST_F(LoginSequenceTest, ThePersonalBankDuringTheLoginSeesTheNameOfThatMoment) {
    typeLogin(1, "10001", "zs123456");
    // Holds the first information request, when the member is still known by what was typed. The
    // bank's command therefore gets 10001, although the same login ends with the name 张三.
    service.holdNextReply("/vpx/user_info_ec.asp", [] {
        QAction* bank = qtMenuAction(*findWindow<mainwindow::MainWindow>(), mainwindow::MainMenuItems::kPersonalBank);
        ASSERT_NE(bank, nullptr);
        bank->trigger();
    });
    pressLogin();

    ASSERT_EQ(desktop.programCommands.size(), 1u);
    const std::vector<std::string>& arguments = desktop.programCommands[0].arguments;
    ASSERT_GE(arguments.size(), 3u);
    EXPECT_EQ(arguments[2], "10001");
    EXPECT_EQ(app::memberState().loggedIn, 1);
    EXPECT_EQ(app::memberState().userName, gbk("张三"));
    EXPECT_EQ(app::memberState().accountNumber, Text("10001"));
}

// The registration form closed while its code loads no longer holds the flag: the login runs whole, whether the code's
// request still hangs all through it or ends first.
TEST_F(LoginSequenceTest, ARegistrationFormClosedWhileItsCodeLoadsDoesNotHoldUpTheLogin) {
    for (const bool codeStillHangs : {true, false}) {
        SCOPED_TRACE(codeStillHangs ? "the code still hangs" : "the code has come");
        reopenLoginWindow();
        service->clearRequests();
        typeLogin(1, "10001", "zs123456");
        bool loggedInWhileTheCodeHung = false;
        // Loading the registration form asks for its code, and the form is destroyed while that
        // request is out. In the first round the login runs inside this callback, with the code's
        // reply still held back.
        service.holdNextReply("/vpx/check_num.asp", [&] {
            destroyWindow(findWindow<account::RegisterWindow>());
            if (!codeStillHangs) {
                // Puts the login off until the event loop runs again, after this callback has
                // returned and let the code's reply go. It captures nothing but this, as it
                // outlives the callback.
                QTimer::singleShot(0, [this] { pressLogin(); });
                return;
            }
            pressLogin();
            loggedInWhileTheCodeHung = app::memberState().loggedIn == 1;
        });
        // The form was destroyed during its own loading, so there is no window to return.
        EXPECT_EQ(loadWindow<account::RegisterWindow>(), nullptr);
        // Lets the event loop run, so the login queued in the second round is finished before the
        // checks.
        testing::WindowTest::settle();

        // True in the first round; in the second the flag is not set, since that login starts
        // outside the callback.
        EXPECT_EQ(loggedInWhileTheCodeHung, codeStillHangs);
        EXPECT_TRUE(desktop.messageBoxes.empty());
        EXPECT_EQ(app::memberState().loggedIn, 1);
        EXPECT_FALSE(windowExists<LoginWindow>());
        EXPECT_TRUE(windowExists<mainwindow::MainWindow>());
        EXPECT_EQ(pagesRequested(),
                  (std::vector<std::string>{"/vpx/check_num.asp", "/vpx/online_num.asp", "/vpx/list_num.asp",
                                            "/vpx/User.asp", "/vpx/user_info_ec.asp", "/vpx/user_info_ec.asp",
                                            "/vpx/list_soft.asp", "/vpx/user_soft.asp"}));
    }
}

} // namespace
} // namespace velmora::login
