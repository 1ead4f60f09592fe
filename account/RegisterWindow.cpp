/*
 * Registers an account in two steps against the service. When the window is created, a worker
 * fetches a code and the user-interface thread draws it digit by digit; this is repeated after a
 * wrong code. On submit the fields are checked locally, the typed code is sent for checking, and
 * only an accepted code lets the passwords be compared and the registration sent. The window can
 * close while a code loads, so exists() is tested after that wait, while both submit requests
 * block the user-interface thread.
 */
#include "account/RegisterWindow.h"

#include "account/VerificationCode.h"
#include "app/ColorScheme.h"
#include "app/MemberState.h"
#include "app/SendableFields.h"
#include "app/SiteAddresses.h"
#include "app/WindowTable.h"
#include "app/WorkerHandoff.h"
#include "platform/files/Resources.h"
#include "platform/net/Http.h"
#include "platform/net/UiThread.h"
#include "platform/text/TextOps.h"
#include "platform/ui/UserDialogs.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/DrawingBoard.h"
#include "platform/ui/controls/EditBox.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/PictureBox.h"
#include "platform/ui/controls/Shape.h"
#include "service/Address.h"
#include "service/PasswordDigest.h"
#include "service/Reply.h"
#include "service/WaitedRequest.h"

#include <functional>
#include <optional>

namespace velmora::account {
namespace {

using namespace platform;
using namespace RegisterControls;

constexpr Color kHeadingLineColor = 0x00c6a487;
constexpr char kCodePage[] = "/vpx/check_num.asp";

// The hidden digit strip is 90 wide, ten cells of kCodeCellWidth (9) for the digits 0 to 9. The
// canvas is 54 wide, which leaves room for six cells. A change to the cell width or to either
// board must keep these in step.
constexpr ControlDesign kControls[] = {
    {.name = kFrame, .kind = GroupBox::kType, .place = {8, 8, 384, 280}, .caption = "用户信息"},
    {.name = kHeading, .parent = kFrame, .place = {40, 24, 280, 24}, .caption = "请填写您的个人信息"},
    {.name = kHeadingLine,
     .kind = Shape::kType,
     .parent = kFrame,
     .place = {24, 48, 320, 8},
     .line = kHeadingLineColor},
    {.name = kNameLabel, .parent = kFrame, .place = {72, 56, 56, 24}, .caption = "用户名："},
    {.name = kNameBox, .kind = EditBox::kType, .parent = kFrame, .place = {144, 56, 128, 22}},
    {.name = kPasswordLabel, .parent = kFrame, .place = {72, 81, 56, 24}, .caption = "密码："},
    {.name = kPasswordBox, .kind = EditBox::kPassword, .parent = kFrame, .place = {144, 82, 128, 22}},
    {.name = kConfirmLabel, .parent = kFrame, .place = {72, 106, 56, 24}, .caption = "重复密码："},
    {.name = kConfirmBox, .kind = EditBox::kPassword, .parent = kFrame, .place = {144, 108, 128, 22}},
    {.name = kKeyLabel, .parent = kFrame, .place = {72, 131, 56, 24}, .caption = "密码钥匙："},
    {.name = kKeyBox, .kind = EditBox::kPassword, .parent = kFrame, .place = {144, 134, 128, 22}},
    {.name = kGenderLabel, .parent = kFrame, .place = {72, 156, 56, 24}, .caption = "性别："},
    {.name = kGenderList,
     .kind = ComboBox::kDropDownList,
     .parent = kFrame,
     .place = {144, 160, 56, 20},
     .items = "男\n女"},
    {.name = kEmailLabel, .parent = kFrame, .place = {72, 184, 56, 24}, .caption = "邮箱："},
    {.name = kEmailBox, .kind = EditBox::kType, .parent = kFrame, .place = {144, 184, 128, 22}},
    {.name = kCodeCanvas, .kind = DrawingBoard::kType, .parent = kFrame, .place = {72, 223, 54, 12}},
    {.name = kCodeLabel, .parent = kFrame, .place = {148, 216, 40, 24}, .caption = "验证码"},
    {.name = kCodeBox, .kind = EditBox::kType, .parent = kFrame, .place = {192, 216, 80, 22}},
    {.name = kSubmitButton,
     .kind = Button::kSkinned,
     .parent = kFrame,
     .place = {132, 248, 68, 22},
     .caption = "注册用户"},
    {.name = kCloseButton, .kind = Button::kSkinned, .parent = kFrame, .place = {224, 248, 68, 22}, .caption = "关闭"},
    {.name = kIcon, .kind = PictureBox::kType, .parent = kFrame, .place = {304, 240, 32, 32}},
    {.name = kDigitStrip, .kind = DrawingBoard::kType, .parent = kFrame, .place = {224, 24, 90, 12}, .visible = false},
};

WindowDesign design() {
    WindowDesign design = app::windowDesign(app::WindowId::Register);
    design.controls = kControls;
    return design;
}

// visibleCodeCells limits the cells to the canvas width, so a long reply draws no more than fits.
// For "42", the strip's cell at 36 goes to 0 on the canvas and the one at 18 goes to 9.
void drawVerificationCode(const Text& code, DrawingBoard strip, DrawingBoard canvas) {
    for (const CodeCell& cell : visibleCodeCells(code, canvas.width()))
        copyBoardRect(strip, cell.stripLeft, 0, kCodeCellWidth, canvas, cell.canvasLeft);
}

// The worker of the code fetch. It touches no widget: the code goes to the user-interface thread, which draws it,
// and the worker returns (so that the wait ends) only once every cell has been drawn.
void loadVerificationCode(const Text& address, const std::function<void(const Text&)>& drawCode) {
    const Text code = service::fetchReply(address);
    runOnUiThread([&] { drawCode(code); });
}

// NoReply is kept apart from Wrong because the submit handler treats them differently: a wrong
// code is replaced by a new one, while a missing reply leaves the drawn code in use.
enum class CodeCheck { Accepted, Wrong, NoReply };

// On the user-interface thread: a hung service holds every window only for the short time-out.
CodeCheck checkVerificationCode(const Text& typedCode) {
    // The same page serves both requests: a is 1 to get a code and 2 to check the one passed in b.
    const Text address = service::buildAddress(app::serviceSiteAddress(), kCodePage, {{"a", "2"}, {"b", typedCode}});
    const std::optional<Text> reply = service::tryFetchReply(address, HttpWait::Blocking);
    if (!reply)
        return CodeCheck::NoReply;
    return service::replyEquals(*reply, "ok") ? CodeCheck::Accepted : CodeCheck::Wrong;
}

// The service separates the lines of its answer with "#".
Text shownRegistrationReply(const Text& reply) {
    // Works from the inside out: the reply is transformed for display, then each "#" becomes a
    // line break and each "," is dropped, so a transformed "a#b,c" shows as "a" and "bc" on two
    // lines.
    return replaceAll(replaceAll(displayTransform(reply), "#", "\r\n"), ",", Text());
}

void showError(const Text& text) {
    messageBox(text, MessageIcon::Error, MessageButtons::Ok);
}

} // namespace

RegisterWindow::RegisterWindow()
    : Window(design()) {
    control<DrawingBoard>(kDigitStrip).setPicture(resourceBytes("digit-strip.png"));
    control<PictureBox>(kIcon).setPicture(resourceBytes("acct-form.png"));
    on("", Event::Created, &RegisterWindow::onRegisterWindowCreated);
    on(kSubmitButton, Event::Clicked, &RegisterWindow::onRegisterSubmitClicked);
    on(kCloseButton, Event::Clicked, &RegisterWindow::onRegisterCloseClicked);
}

void RegisterWindow::onRegisterWindowCreated() {
    using app::ColorScheme;
    setBackColor(ColorScheme::read("bg"));
    control(kFrame).setBackColor(ColorScheme::read("bg"));
    control(kHeadingLine).setBackColor(ColorScheme::read("bg"));
    const Color labels = ColorScheme::read("bg");
    for (const char* name : {kNameLabel, kPasswordLabel, kConfirmLabel, kKeyLabel, kGenderLabel, kEmailLabel, kHeading,
                             kCodeLabel, kCodeCanvas})
        control(name).setBackColor(labels);
    // Comes before loadNewCode, which returns only once its wait is over, so that showing the form
    // does not have to wait for the code.
    setVisible(true);
    loadNewCode();
}

void RegisterWindow::loadNewCode() {
    if (!exists())
        return;
    // Keeps the user from submitting while the code is on its way. The window is enabled again
    // after the wait, with no test of whether a code came.
    setEnabled(false);
    // Captures the two boards by value and not the window, so the drawing does not reach through
    // the window object if it was closed meanwhile.
    auto drawCode = [strip = control<DrawingBoard>(kDigitStrip), canvas = control<DrawingBoard>(kCodeCanvas)](
                        const Text& code) { drawVerificationCode(code, strip, canvas); };
    const Text address = service::buildAddress(app::serviceSiteAddress(), kCodePage, {{"a", "1"}});
    // Once the window has gone, a later request need not wait for this one.
    service::runWaitedRequest(
        app::workerHandoff().workerDone, {}, [address, drawCode] { loadVerificationCode(address, drawCode); },
        [this] { return exists(); });
    // Closed while the code loaded: the drawing went nowhere, and there is nothing left to enable.
    if (!exists())
        return;
    setEnabled(true);
}

// Name, e-mail and key are read up front and passed on as typed: trimBlanks serves only to find
// out whether anything but blanks was entered, so " ann " passes the test and keeps its spaces.
void RegisterWindow::onRegisterSubmitClicked() {
    const Text name = control(kNameBox).text();
    const Text email = control(kEmailBox).text();
    const Text key = control(kKeyBox).text();
    if (trimBlanks(name).empty()) {
        showError("请输入准确的用户名"_gbk);
        return;
    }
    if (trimBlanks(email).empty() || findText(email, "@") == -1) {
        showError("请输入准确的邮箱地址"_gbk);
        return;
    }
    if (trimBlanks(key).empty()) {
        showError("请输入准确的密码钥匙"_gbk);
        return;
    }
    // Pairs each box with its label; a false answer ends the submit before any request is sent.
    if (!app::fieldsSendable({{control(kNameBox), control(kNameLabel)},
                              {control(kPasswordBox), control(kPasswordLabel)},
                              {control(kConfirmBox), control(kConfirmLabel)},
                              {control(kKeyBox), control(kKeyLabel)},
                              {control(kEmailBox), control(kEmailLabel)},
                              {control(kCodeBox), control(kCodeLabel)}}))
        return;
    // Both requests go out on the user-interface thread itself: no window message runs until the service answers or
    // the short time-out passes.
    switch (checkVerificationCode(control(kCodeBox).text())) {
    case CodeCheck::Accepted:
        break;
    case CodeCheck::Wrong:
        showError("验证码错误，请重新注册！"_gbk);
        loadNewCode();
        return;
    case CodeCheck::NoReply:
        // Not the member's code: the code drawn still stands.
        showError("无法连接服务器，请检查您的网络连接是否正常！"_gbk);
        return;
    }
    // The passwords are compared only after the code was accepted, so a mismatch found here has
    // already cost one request to the service. The comparison is exact, and blanks alone count as
    // no password.
    const Text password = control(kPasswordBox).text();
    const Text confirmation = control(kConfirmBox).text();
    if (password != confirmation || trimBlanks(password).empty()) {
        showError("两次密码输入不一致或者没有输入密码"_gbk);
        return;
    }
    // Password, confirmation and key leave as the results of hashPassword16, not as typed. The
    // base address comes from the member state, not from serviceSiteAddress as for the code.
    const std::optional<Text> reply =
        service::tryFetchReply(service::buildAddress(app::memberState().serverBase, "/vpx/reg.asp",
                                                     {{"username", name},
                                                      {"password", service::hashPassword16(password)},
                                                      {"password1", service::hashPassword16(confirmation)},
                                                      {"passwd", service::hashPassword16(key)},
                                                      {"email", email},
                                                      {"submit", "ok"}}),
                               HttpWait::Blocking);
    if (!reply) {
        showError("注册没有完成：服务器没有正常回应，请检查网络连接后重试。"_gbk);
        return;
    }
    // The text is for the user to read: the form stays open whatever the service answered.
    messageBox(shownRegistrationReply(*reply), MessageIcon::Information, MessageButtons::Ok);
}

void RegisterWindow::onRegisterCloseClicked() {
    destroyWindow(this);
}

} // namespace velmora::account
