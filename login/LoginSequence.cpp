/*
 * Carries a login from the typed name and password to the logged-in main window. The steps run in
 * order on the user-interface thread and pass data through the shared member state, login attempt
 * and worker handoff: each request is fetched by a worker, its reply is moved into the handoff,
 * and the next step reads it there. A failure before the login is accepted goes through failLogin,
 * which brings the login window back. Once it is accepted, the later lookups only refine what is
 * known about the member, and their failure does not undo the login.
 */
#include "login/LoginSequence.h"

#include "app/MemberState.h"
#include "app/SiteAddresses.h"
#include "app/WorkerHandoff.h"
#include "login/LoginRecordFile.h"
#include "login/LoginWindow.h"
#include "login/UserInfoReply.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SoftwareLists.h"
#include "platform/ui/UserDialogs.h"
#include "platform/ui/WindowManager.h"
#include "service/Address.h"
#include "service/PasswordDigest.h"
#include "service/Reply.h"
#include "service/WaitedRequest.h"

#include <optional>
#include <utility>

namespace velmora::login {
namespace {

using namespace platform;
namespace Records = LoginRecordFile;

enum class LoginFailure { IncompleteInput, WrongCredentials, Network, NotSent };

// Restores the logged-out state before any message box appears: no main window, a visible login
// window and loggedIn at 0. NotSent does the same restoring but tells the user nothing.
void failLogin(LoginFailure failure) {
    if (auto* mainWindow = findWindow<mainwindow::MainWindow>())
        destroyWindow(mainWindow);
    if (auto* loginWindow = findWindow<LoginWindow>())
        loginWindow->setVisible(true);
    app::memberState().loggedIn = 0;
    switch (failure) {
    case LoginFailure::IncompleteInput:
        messageBox("登陆失败,请确认您的注册用户名和用户密码输入完整!"_gbk, MessageIcon::Error, MessageButtons::Ok,
                   "信息不完整"_gbk);
        break;
    case LoginFailure::WrongCredentials:
        messageBox("登陆失败,请确认你的用户名和密码是否正确!"_gbk, MessageIcon::Error, MessageButtons::Ok,
                   "登陆失败"_gbk);
        break;
    case LoginFailure::Network:
        messageBox("登陆失败,请检查您的网络连接是否正常!"_gbk, MessageIcon::Error, MessageButtons::Ok, "网络错误"_gbk);
        break;
    case LoginFailure::NotSent:
        break;
    }
}

// A waited request whose worker only fetches `address`: the reply reaches `reply` here, on the user-interface thread,
// so no worker writes the process state while the windows read it. False when nothing was fetched.
bool fetchWaited(const Text& address, Text& reply) {
    // The worker fills this local, and only a Finished outcome moves it into the caller's reply.
    // After false, the reply still holds what an earlier request left there, so callers must not
    // read it.
    Text fetched;
    if (service::runWaitedRequest(app::workerHandoff().workerDone, {}, [address, &fetched] {
            fetched = service::fetchReply(address);
        }) != service::WaitOutcome::Finished)
        return false;
    reply = std::move(fetched);
    return true;
}

// Reads the name, number and type text from the member state, so it has to run after fetchUserInfo
// has had its chance to fill them.
void showWelcomeNotice() {
    const app::MemberState& member = app::memberState();
    NoticeRequest notice;
    notice.title = "欢迎"_gbk + member.userName + "登陆Velmora"_gbk;
    notice.titleFont = "宋体"_gbk;
    notice.titleFontSize = 9;
    notice.body = displayTransform("Velmora号码："_gbk + member.accountNumber + "\r\n" + "用户名称："_gbk +
                                   member.userName + "\r\n" + "用户类型："_gbk + member.userTypeText);
    notice.bodyFont = "宋体"_gbk;
    notice.bodyFontSize = 10;
    notice.linkAddress = app::serviceSiteAddress();
    notice.layout[0] = 10;
    notice.layout[1] = 10;
    notice.layout[2] = 16;
    notice.layout[3] = 2;
    notice.firstColor = 0x00FFCC99;
    notice.secondColor = 0x00FFFFFF;
    popupNotice(notice);
}

Text userInfoAddress(const Text& loginTypeText, const Text& userName) {
    return service::buildAddress(app::memberState().serverBase, "/vpx/user_info_ec.asp",
                                 {{"typelog", loginTypeText}, {"UserName", userName}});
}

// Takes its input from the login attempt, which login must fill first, and sends a digest in place
// of the typed password. True means only that a reply arrived; login judges its text from the
// handoff.
bool requestLogin() {
    const app::MemberState& member = app::memberState();
    const app::LoginAttempt& attempt = app::loginAttempt();
    const Text address = service::buildAddress(member.serverBase, "/vpx/User.asp",
                                               {{"type", app::loginTypeKey(member.loginType)},
                                                {"UserName", attempt.loginNameInput},
                                                {"Password", service::hashPassword16(attempt.loginPasswordInput)},
                                                {"Submit", "OK"}});
    return fetchWaited(address, app::workerHandoff().loginReply);
}

// Looks the typed name up under the chosen login type. If the reply yields a user name, that name
// replaces the typed one and the login type becomes 2; otherwise both stay as they were. It reuses
// loginReply, so the login reply must have been judged before this runs.
void resolveUserName() {
    app::MemberState& member = app::memberState();
    app::WorkerHandoff& handoff = app::workerHandoff();
    if (!fetchWaited(userInfoAddress(app::loginTypeKey(member.loginType), member.userName), handoff.loginReply))
        return;
    if (std::optional<Text> name = readResolvedUserName(handoff.loginReply)) {
        member.userName = std::move(*name);
        member.loginType = 2;
    }
}

// Asks by user name whatever the login type, so it relies on resolveUserName having already
// replaced another kind of login name.
void fetchUserInfo() {
    app::MemberState& member = app::memberState();
    app::WorkerHandoff& handoff = app::workerHandoff();
    handoff.requestUrl = userInfoAddress("name", member.userName);
    if (!fetchWaited(handoff.requestUrl, handoff.lastReply))
        return;
    // Each value is optional: one absent from the reply leaves the member's present value in
    // place.
    UserInfo info = readUserInfo(handoff.lastReply);
    if (info.accountNumber)
        member.accountNumber = std::move(*info.accountNumber);
    if (info.userTypeText)
        member.userTypeText = std::move(*info.userTypeText);
    if (info.userName)
        member.userName = std::move(*info.userName);
}

} // namespace

void login(const LoginInput& input) {
    app::MemberState& member = app::memberState();
    app::WorkerHandoff& handoff = app::workerHandoff();
    member.siteIndex = input.siteRow;
    member.loggedIn = 0;
    app::loginAttempt() = {input.name, input.password};
    // Checked before anything is sent, so an empty name or password costs no request.
    if (input.name.empty() || input.password.empty()) {
        failLogin(LoginFailure::IncompleteInput);
        return;
    }

    if (!requestLogin()) {
        // Another request still runs on the flag: nothing was sent, so nothing failed.
        failLogin(LoginFailure::NotSent);
        return;
    }
    // Success needs only the right beginning, while wrong credentials need the whole reply to
    // match. Whatever fits neither, an empty reply included, is reported as a network failure.
    if (!service::replyStartsWith(handoff.loginReply, "登陆成功"_gbk)) {
        failLogin(service::replyEquals(handoff.loginReply, "用户名或密码错误"_gbk) ? LoginFailure::WrongCredentials
                                                                                   : LoginFailure::Network);
        return;
    }

    // Not remembering the login does not stop it.
    Records::rememberLogin(member.loginType, input);
    // Set after rememberLogin, which files the record under the name and type the user chose, and
    // before resolveUserName, which reads this name and may change both.
    member.userName = input.name;
    resolveUserName();
    fetchUserInfo();
    mainwindow::loadSoftwareLists();

    if (auto* mainWindow = findWindow<mainwindow::MainWindow>())
        mainWindow->showLoggedInView();
    // Set only now, so loggedIn stays 0 while the requests above are waited for.
    member.loggedIn = 1;
    member.everLoggedIn = 1;
    showWelcomeNotice();
    // Destroyed last, because the failure paths above need this window to show again.
    if (auto* loginWindow = findWindow<LoginWindow>())
        destroyWindow(loginWindow);
}

} // namespace velmora::login
