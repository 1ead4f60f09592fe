#include "account/ApplyNumberWindow.h"
#include "account/PasswordProtectWindow.h"
#include "account/RecoverPasswordWindow.h"
#include "account/RegisterWindow.h"
#include "account/ToolbarPageDesign.h"
#include "app/ColorScheme.h"
#include "app/MemberState.h"
#include "app/SiteAddresses.h"
#include "login/LoginWindow.h"
#include "platform/ui/QtAccess.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/HypertextViewWidget.h"
#include "platform/ui/controls/Shape.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/controls/ToolBarWidget.h"
#include "tests/support/StandInService.h"
#include "tests/support/WindowTest.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velmora::account {
namespace {

using namespace platform;
using namespace ToolbarPageControls;
using testing::gbk;
using testing::StandInService;

// Runs `action` once, as soon as `ready` holds, from whichever event loop runs then (a modal window's, say).
void once(std::function<bool()> ready, std::function<void()> action) {
    // The timer has no parent and polls until `ready` first holds, so whatever the two closures
    // capture by reference must live until then.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, ready = std::move(ready), action = std::move(action)] {
        if (!ready())
            return;
        // Stopped before `action` runs: the action may enter an event loop of its own, where a
        // running timer would fire and start it again. The deletion is deferred because this
        // closure, `action` included, belongs to the timer's connection.
        poll->stop();
        poll->deleteLater();
        action();
    });
    // An interval of 0 polls each time the event loop has dealt with its waiting events.
    poll->start(0);
}

// A registration form that has drawn its code and waits for the user.
RegisterWindow* readyRegisterWindow() {
    RegisterWindow* window = findWindow<RegisterWindow>();
    // A form that exists but is still disabled counts as not ready, so `once` goes on polling.
    return window && window->enabled() ? window : nullptr;
}

class AccountWindowsTest : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        service.installSiteAddresses();
        // No test here logs in, so the server base is set by hand, after the address it is read
        // from has been installed.
        app::memberState().serverBase = app::serviceSiteAddress();
    }

    StandInService service;
};

TEST_F(AccountWindowsTest, BothNumberKindsOpenTheSameFormModallyWithoutOwner) {
    auto* window = loadWindow<ApplyNumberWindow>();
    ASSERT_NE(window, nullptr);
    for (int position : {ApplyNumberWindow::kNormalNumber, ApplyNumberWindow::kFancyNumber}) {
        // Both start at the failing value, so the checks below cannot pass unless the closure ran.
        bool modal = false;
        bool owned = true;
        // Scheduled before the click, which blocks while the form is open; destroying the form
        // from inside is what lets the click return.
        once(readyRegisterWindow, [&] {
            RegisterWindow* form = readyRegisterWindow();
            modal = QApplication::activeModalWidget() == qtWidget(*form);
            owned = qtWidget(*form)->parentWidget() != nullptr;
            destroyWindow(form);
        });
        window->control<ToolBar>(kToolBar).clickButton(position);
        EXPECT_TRUE(modal) << position;
        EXPECT_FALSE(owned) << position;
        EXPECT_TRUE(windowExists(window));
    }
    // Each opening fetched a code of its own.
    EXPECT_EQ(service.requestsFor("/vpx/check_num.asp").size(), 2u);

    // Position 0 holds no button (the caption test lists it as "-"), so this click must neither
    // open a form nor close the window.
    window->control<ToolBar>(kToolBar).clickButton(0);
    EXPECT_TRUE(windowExists(window));
    EXPECT_FALSE(windowExists<RegisterWindow>());
    window->control<ToolBar>(kToolBar).clickButton(ApplyNumberWindow::kExit);
    EXPECT_FALSE(windowExists(window));
}

TEST_F(AccountWindowsTest, TheSkinColoursAreReadAtEveryOpeningExceptByThePasswordProtectionPage) {
    const struct {
        Color back, fill, line;
    } skins[] = {{0x00112233, 0x00445566, 0x00778899}, {0x00fff6eb, 0x00abcdef, 0x00010203}};
    for (const auto& skin : skins) {
        // The two rounds write different colours, so a window that showed colours remembered from
        // the first round would fail in the second.
        app::ColorScheme::write(skin.back, skin.fill, skin.line);

        auto* apply = loadWindow<ApplyNumberWindow>();
        EXPECT_EQ(apply->backColor(), skin.back);
        EXPECT_EQ(apply->control(kToolBar).backColor(), skin.back);
        EXPECT_EQ(apply->control<Shape>(kFrame).fillColor(), skin.fill);
        EXPECT_EQ(apply->control<Shape>(kFrame).lineColor(), skin.line);

        auto* recover = loadWindow<RecoverPasswordWindow>();
        EXPECT_EQ(recover->backColor(), skin.back);
        namespace Recover = RecoverPasswordControls;
        for (const char* name : {Recover::kButtonLine, Recover::kFrame, Recover::kHeadingLine, Recover::kNameLabel,
                                 Recover::kPasswordLabel, Recover::kKeyLabel, Recover::kEmailLabel, Recover::kHeading})
            EXPECT_EQ(recover->control(name).backColor(), skin.back) << name;

        // This page must look the same in both rounds, whatever the scheme file says.
        auto* protect = loadWindow<PasswordProtectWindow>();
        EXPECT_EQ(protect->backColor(), kNoColor);
        EXPECT_EQ(protect->control(kToolBar).backColor(), kNoColor);
        // RGB (247, 251, 255) and (135, 164, 198), as designed.
        EXPECT_EQ(protect->control<Shape>(kFrame).fillColor(), 0x00fffbf7u);
        // Red is the lowest byte: 135, 164 and 198 are 0x87, 0xa4 and 0xc6, which gives
        // 0x00c6a487.
        EXPECT_EQ(protect->control<Shape>(kFrame).lineColor(), 0x00c6a487u);

        // Colours are read at opening, so the next round needs newly built windows to see the
        // scheme it writes.
        WindowManager::instance().destroyAll();
    }
}

TEST_F(AccountWindowsTest, ToolbarPagesShowIconsWithCaptionsOverABlankView) {
    const auto captions = [](const Window& window) {
        std::vector<std::string> shown;
        const auto* bar = qtWidgetAs<ToolBarWidget>(window.control(kToolBar));
        EXPECT_EQ(bar->iconSize(), QSize(22, 20));
        EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        for (int position = 0; position < bar->positionCount(); ++position) {
            const QAction* action = bar->buttonAction(position);
            // A position without a button is recorded as "-", which keeps each later caption at
            // its own index in the expected lists.
            shown.push_back(action ? action->text().toStdString() : "-");
            if (action) {
                EXPECT_FALSE(action->icon().isNull());
            }
        }
        const auto* view = qtWidgetAs<HypertextViewWidget>(window.control(kView));
        EXPECT_TRUE(view->source().isEmpty());
        EXPECT_TRUE(view->toPlainText().isEmpty());
        return shown;
    };
    EXPECT_EQ(captions(*loadWindow<ApplyNumberWindow>()), (std::vector<std::string>{"-", "普通号码", "靓号", "退出"}));
    EXPECT_EQ(captions(*loadWindow<PasswordProtectWindow>()), (std::vector<std::string>{"-", "申请密码保护", "退出"}));
}

TEST_F(AccountWindowsTest, EachWindowClosesFromItsOwnCloseCommandOnly) {
    auto* recover = loadWindow<RecoverPasswordWindow>();
    // For this window and the next, another command is clicked first and must leave the window
    // open.
    recover->control(RecoverPasswordControls::kRecoverButton).click();
    EXPECT_TRUE(windowExists(recover));
    recover->control(RecoverPasswordControls::kCloseButton).click();
    EXPECT_FALSE(windowExists(recover));

    auto* protect = loadWindow<PasswordProtectWindow>();
    protect->control<ToolBar>(kToolBar).clickButton(PasswordProtectWindow::kApply);
    EXPECT_TRUE(windowExists(protect));
    protect->control<ToolBar>(kToolBar).clickButton(PasswordProtectWindow::kExit);
    EXPECT_FALSE(windowExists(protect));

    auto* form = loadWindow<RegisterWindow>();
    form->control(RegisterControls::kCloseButton).click();
    EXPECT_FALSE(windowExists(form));
    // None of the clicks above may raise a message box, the recover click on an untouched form
    // included.
    EXPECT_TRUE(desktop.messageBoxes.empty());
}

// From the login window to a registration the service takes: a wrong code first, then the right one.
TEST_F(AccountWindowsTest, ARegistrationFromTheLoginWindowReachesTheServiceInOrder) {
    auto* login = loadWindow<login::LoginWindow>();
    ASSERT_NE(login, nullptr);
    std::vector<std::string> codesShown;
    // Two modal levels are nested here. The register click further down opens the number window
    // and blocks; the outer closure then runs in that window's loop and schedules the inner one
    // before its own click opens the form and blocks in turn.
    once([] { return findWindow<ApplyNumberWindow>() != nullptr; },
         [&] {
             once(readyRegisterWindow, [&] {
                 using namespace RegisterControls;
                 RegisterWindow* form = readyRegisterWindow();
                 form->control(kNameBox).setText(gbk("新会员"));
                 form->control(kPasswordBox).setText("pw");
                 form->control(kConfirmBox).setText("pw");
                 form->control(kKeyBox).setText("key");
                 form->control(kEmailBox).setText("new@velmora.example");
                 form->control(kCodeBox).setText("wrong");
                 codesShown.push_back(service->verificationCode());
                 form->control(kSubmitButton).click();
                 codesShown.push_back(service->verificationCode());
                 // The wrong submit makes the form fetch a new code, so the right answer can be
                 // read from the service only now; the code noted before that submit would be
                 // refused.
                 form->control(kCodeBox).setText(Text(service->verificationCode()));
                 form->control(kSubmitButton).click();
                 // Closing the form ends its modal loop, so the click that opened it returns and
                 // the exit click can follow.
                 form->control(kCloseButton).click();
             });
             findWindow<ApplyNumberWindow>()->control<ToolBar>(kToolBar).clickButton(ApplyNumberWindow::kNormalNumber);
             findWindow<ApplyNumberWindow>()->control<ToolBar>(kToolBar).clickButton(ApplyNumberWindow::kExit);
         });
    // Returns once both modal windows are gone, so the checks below see the finished exchange.
    login->control(login::LoginControls::kRegisterButton).click();

    std::vector<std::string> sent;
    // Each request is cut down to its page and either its "a" value or its first key, which keeps
    // changing codes and form values out of the comparison.
    for (const devservice::LoggedRequest& request : service->requests())
        sent.push_back(request.page + "?" + (request.has("a") ? "a=" + request.value("a") : request.keys().front()));
    // a=1 fetches a code, at the opening and again after the wrong one; a=2 checks the typed code
    // at each submit. The registration itself goes out only after the second check.
    EXPECT_EQ(sent,
              (std::vector<std::string>{"/vpx/check_num.asp?a=1", "/vpx/check_num.asp?a=2", "/vpx/check_num.asp?a=1",
                                        "/vpx/check_num.asp?a=2", "/vpx/reg.asp?username"}));
    // ASSERT rather than EXPECT, because the next lines index both boxes.
    ASSERT_EQ(desktop.messageBoxes.size(), 2u);
    EXPECT_EQ(desktop.messageBoxes[0].text, gbk("验证码错误，请重新注册！"));
    EXPECT_EQ(desktop.messageBoxes[1].icon, MessageIcon::Information);
    bool registered = false;
    // Looked up in the service's own data, so the Chinese name must have come through the request
    // intact.
    for (const auto& member : service->data().members)
        registered = registered || member.name == "新会员";
    EXPECT_TRUE(registered);
    EXPECT_TRUE(windowExists(login));
    EXPECT_NE(codesShown[0], codesShown[1]);
}

} // namespace
} // namespace velmora::account
