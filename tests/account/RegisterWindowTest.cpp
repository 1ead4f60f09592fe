#include "account/RegisterWindow.h"
#include "account/VerificationCode.h"
#include "app/ColorScheme.h"
#include "app/MemberState.h"
#include "app/SiteAddresses.h"
#include "platform/files/Resources.h"
#include "platform/net/Http.h"
#include "platform/text/TextOps.h"
#include "platform/ui/QtAccess.h"
#include "platform/ui/WindowManager.h"
#include "service/PasswordDigest.h"
#include "tests/support/CaseName.h"
#include "tests/support/NoReplyCases.h"
#include "tests/support/StandInService.h"
#include "tests/support/Typing.h"
#include "tests/support/WindowTest.h"

#include <QImage>
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace velmora::account {
namespace {

using namespace platform;
using namespace RegisterControls;
using devservice::FailureMode;
using devservice::LoggedRequest;
using namespace std::chrono_literals;
using testing::gbk;
using testing::StandInService;

// Red sits in the lowest byte: this is red 255, green 192, blue 128. The three bytes differ, so
// swapping red and blue would show up in cellsShown.
constexpr Color kSkinBack = 0x0080c0ff;
// One below digit 0, so that cellsShown can try the bare cell and the ten digits in a single loop.
constexpr int kBare = -1;
constexpr char kCodePage[] = "/vpx/check_num.asp";
constexpr char kRegisterPage[] = "/vpx/reg.asp";

class RegisterWindowTest : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        service.installSiteAddresses();
        app::memberState().serverBase = app::serviceSiteAddress();
        app::ColorScheme::write(kSkinBack, 0x00fffbf7, 0x00c6a487);
    }
    // Some tests cut the blocking time-out to 200 ms; putting the defaults back keeps that from
    // reaching the tests that run later.
    void TearDown() override {
        setHttpTimeouts({});
        WindowTest::TearDown();
    }

    // Loads the window, which includes the wait for its first code. A null is reported but still
    // returned, because ASSERT_NE cannot be used in a function that returns a value.
    RegisterWindow* open() {
        auto* window = loadWindow<RegisterWindow>();
        EXPECT_NE(window, nullptr);
        return window;
    }

    // What each of the canvas's six cells shows: the digit of the strip cell it matches, kBare for the back colour,
    // -2 for anything else.
    static std::vector<int> cellsShown(const RegisterWindow& window) {
        QImage strip;
        const Bytes stripBytes = resourceBytes("digit-strip.png");
        strip.loadFromData(reinterpret_cast<const uchar*>(stripBytes.data()), static_cast<int>(stripBytes.size()));
        // The canvas is grabbed as rendered, so the comparison covers the pixels a member would
        // see and not the window's own idea of the code.
        const QImage canvas = qtWidget(window.control(kCodeCanvas))->grab().toImage();
        const QRgb bare = qRgb(kSkinBack & 0xFF, (kSkinBack >> 8) & 0xFF, (kSkinBack >> 16) & 0xFF);
        // Compares a cell 9 pixels wide over the full canvas height. Digit 7 in cell 2, for
        // example, compares strip columns 63 to 71 with canvas columns 18 to 26. Alpha is forced
        // to opaque on both sides, so only the colours count. The strip must be at least as tall
        // as the canvas, and the canvas at least 54 pixels wide.
        const auto cellMatches = [&](int cell, int digit) {
            for (int y = 0; y < canvas.height(); ++y)
                for (int x = 0; x < 9; ++x) {
                    const QRgb expected = digit == kBare ? bare : strip.pixel(digit * 9 + x, y);
                    if (qRgb(qRed(expected), qGreen(expected), qBlue(expected)) !=
                        (canvas.pixel(cell * 9 + x, y) | 0xFF000000u))
                        return false;
                }
            return true;
        };
        std::vector<int> shown;
        for (int cell = 0; cell < 6; ++cell) {
            int match = -2;
            // Starts at kBare and stops at the first match; a cell that matches none of the eleven
            // pictures keeps -2 and so fails against any expected list.
            for (int digit = kBare; digit <= 9 && match == -2; ++digit)
                if (cellMatches(cell, digit))
                    match = digit;
            shown.push_back(match);
        }
        return shown;
    }

    // Fetching a code and judging one go to the same page and differ only in the query value "a":
    // "1" asks for a new code, "2" has the typed one checked. Counting each kind shows how far a
    // submit got.
    std::vector<LoggedRequest> codeRequests(const char* step) const {
        std::vector<LoggedRequest> matching;
        for (const LoggedRequest& request : service.requestsFor(kCodePage))
            if (request.value("a") == step)
                matching.push_back(request);
        return matching;
    }

    StandInService service;
};

// A form that passes every check of its own, with this code typed.
void fillPassingForm(RegisterWindow& window, const Text& code) {
    window.control(kNameBox).setText("name");
    // The address check asks for an "@", and the two password texts below have to be equal and not
    // blank.
    window.control(kEmailBox).setText("a@b.c");
    window.control(kKeyBox).setText("key");
    window.control(kPasswordBox).setText("pw");
    window.control(kConfirmBox).setText("pw");
    window.control(kCodeBox).setText(code);
}

// One reply of the code page and the six cells it should lead to, in the numbering of cellsShown.
// The reply is raw bytes, since a case may hold half of a two-byte character per cell.
struct CodeCase {
    const char* name;
    std::string reply;
    std::vector<int> cells;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CodeCase. Printing the name alone keeps a reply of 200,000 bytes out of the test output.
void PrintTo(const CodeCase& c, std::ostream* out) {
    *out << c.name;
}

class CodeDrawingTest : public RegisterWindowTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(CodeDrawingTest, EachByteOfTheCodeGetsItsStripCell) {
    // Set before open(), because the window asks for its code while it is opening.
    service->setPageReply(kCodePage, GetParam().reply);
    RegisterWindow* window = open();
    EXPECT_EQ(cellsShown(*window), GetParam().cells);
    EXPECT_TRUE(window->enabled());
}

// A byte that is no digit draws strip cell 0, so "7a-" gives 7, 0, 0 and the two bytes of a
// Chinese character give two zeros. Codes longer than six bytes are cut at the canvas edge. The
// Chinese literal is split in two because a "5" straight after \xC7 would be read as part of the
// hex escape.
INSTANTIATE_TEST_SUITE_P(
    Codes, CodeDrawingTest,
    ::testing::Values(CodeCase{"FourDigits", "4071", {4, 0, 7, 1, kBare, kBare}},
                      CodeCase{"SevenShowSix", "1234567", {1, 2, 3, 4, 5, 6}},
                      CodeCase{"NonDigitDrawsZero", "7a-", {7, 0, 0, kBare, kBare, kBare}},
                      // A two-byte character takes two cells.
                      CodeCase{"ChineseTakesTwoCells",
                               "\xB5\xC7"
                               "5",
                               {0, 0, 5, kBare, kBare, kBare}},
                      CodeCase{"FailedFetchDrawsNothing", "", {kBare, kBare, kBare, kBare, kBare, kBare}},
                      CodeCase{
                          "HugeReplyShowsItsFirstSix", "908172" + std::string(200000 - 6, '3'), {9, 0, 8, 1, 7, 2}}),
    testing::caseName<CodeCase>);

// A cell that is only partly on the canvas still counts: 54 pixels hold 6 cells of 9, and 55
// pixels need a seventh. The result is bounded by the width and not by the 200,000 bytes of the
// reply.
TEST(VerificationCodeCellsTest, OnlyTheCellsThatFallOnTheCanvasAreDrawnHoweverLongTheReply) {
    const Text huge(std::string(200000, '7'));
    const struct {
        int canvasWidth;
        std::size_t cells;
    } cases[] = {{54, 6}, {55, 7}, {9, 1}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(visibleCodeCells(huge, c.canvasWidth).size(), c.cells) << c.canvasWidth;
    // Each pair is the offset in the strip, then the place on the canvas. "4" comes from 4 * 9 =
    // 36 and goes to 0; "a" falls back to strip offset 0 and goes to 9.
    EXPECT_EQ(visibleCodeCells("4a", 54), (std::vector<CodeCell>{{36, 0}, {0, 9}}));
}

TEST_F(RegisterWindowTest, OpensInTheSkinColourVisibleAndDisabledUntilItsCodeIsDrawn) {
    // Both flags start as the opposite of what is expected, and the cell list starts empty, so the
    // test also fails if the callback below never runs.
    bool visibleWhileLoading = false;
    bool enabledWhileLoading = true;
    std::vector<int> cellsWhileLoading;
    // The callback runs while the window is still waiting for its code, the only moment at which
    // the loading state can be seen. A failing ASSERT_NE inside it leaves the callback, not the
    // test.
    service.holdNextReply(kCodePage, [&] {
        const RegisterWindow* loading = findWindow<RegisterWindow>();
        ASSERT_NE(loading, nullptr);
        visibleWhileLoading = loading->visible();
        enabledWhileLoading = loading->enabled();
        cellsWhileLoading = cellsShown(*loading);
    });
    RegisterWindow* window = open();
    EXPECT_TRUE(visibleWhileLoading);
    EXPECT_FALSE(enabledWhileLoading);
    EXPECT_EQ(cellsWhileLoading, std::vector<int>(6, kBare));
    EXPECT_TRUE(window->enabled());

    const std::string code = service->verificationCode();
    // Has to hold before the loop indexes four characters of the code and four of the cells.
    ASSERT_EQ(code.size(), 4u);
    const std::vector<int> drawn = cellsShown(*window);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(drawn[i], code[i] - '0');
    EXPECT_EQ(window->backColor(), kSkinBack);
    for (const char* name : {kFrame, kHeadingLine, kNameLabel, kPasswordLabel, kConfirmLabel, kKeyLabel, kGenderLabel,
                             kEmailLabel, kHeading, kCodeLabel, kCodeCanvas})
        EXPECT_EQ(window->control(name).backColor(), kSkinBack) << name;
    // The strip is a control of the window that serves only as the source of the digit pictures,
    // so it must stay hidden.
    EXPECT_FALSE(window->control(kDigitStrip).visible());
}

// The window can be destroyed while its own code is still waiting for a reply. That wait then has
// to end without touching the window and without a message box, both during opening and after a
// refused code.
TEST_F(RegisterWindowTest, ClosingWhileACodeLoadsEndsTheWaitQuietly) {
    // While the window opens.
    service.holdNextReply(kCodePage, [] { destroyWindow(findWindow<RegisterWindow>()); });
    // A window closed during its own loading is handed back as null, not as a dangling pointer.
    EXPECT_EQ(loadWindow<RegisterWindow>(), nullptr);
    settle();

    // While a new code loads after a wrong one.
    RegisterWindow* window = open();
    window->control(kNameBox).setText("name");
    window->control(kEmailBox).setText("a@b.c");
    window->control(kKeyBox).setText("key");
    // The passwords can stay unfilled here, since a wrong code stops the submit before they are
    // compared.
    window->control(kCodeBox).setText("wrong");
    // The click first sends a check (a=2) and only then asks for a new code (a=1). The filter lets
    // the check through, so that the window closes during the second wait.
    service.holdNextReply([](const LoggedRequest& request) { return request.value("a") == "1"; },
                          [window] { destroyWindow(window); });
    window->control(kSubmitButton).click();
    settle();
    EXPECT_FALSE(windowExists<RegisterWindow>());
    // The single box is the one about the wrong code, shown before the new code was asked for; the
    // broken-off wait adds none.
    ASSERT_EQ(desktop.messageBoxes.size(), 1u);
    EXPECT_EQ(desktop.messageBoxes[0].text, gbk("验证码错误，请重新注册！"));
    // One fetch for the window closed while opening, one for the second window and one after the
    // wrong code.
    EXPECT_EQ(codeRequests("1").size(), 3u);
    EXPECT_TRUE(service.requestsFor(kRegisterPage).empty());
}

// A form filled in; the code box takes the code the service holds when `code` is null.
struct Form {
    // The defaults pass every check, so a SubmitCase names only the fields it spoils.
    const char* name = "newbie";
    const char* email = "newbie@velmora.example";
    const char* key = "key";
    // Null and not a fixed text, because the right code is known only once the window has fetched
    // it.
    const char* code = nullptr;
    const char* password = "secret";
    const char* confirmation = "secret";
};

// One spoiled form with the message it should bring. codesFetched includes the fetch made while
// the window opens, so 1 means that no new code was asked for and 2 that the code was replaced.
struct SubmitCase {
    const char* name;
    Form form;
    const char* message;
    std::size_t checksSent;
    std::size_t codesFetched;
};

void PrintTo(const SubmitCase& c, std::ostream* out) {
    *out << c.name;
}

class SubmitTest : public RegisterWindowTest, public ::testing::WithParamInterface<SubmitCase> {};

TEST_P(SubmitTest, TheFirstFailingCheckSaysWhyAndStops) {
    const Form& form = GetParam().form;
    RegisterWindow* window = open();
    window->control(kNameBox).setText(gbk(form.name));
    window->control(kEmailBox).setText(gbk(form.email));
    window->control(kKeyBox).setText(gbk(form.key));
    // Read after open(), as it is the opening fetch that settles which code the service holds.
    window->control(kCodeBox).setText(form.code ? gbk(form.code) : Text(service->verificationCode()));
    window->control(kPasswordBox).setText(gbk(form.password));
    window->control(kConfirmBox).setText(gbk(form.confirmation));

    // Kept for two later comparisons: the check must carry just this text, and the box must still
    // hold it after the refusal.
    const Text typedCode = window->control(kCodeBox).text();

    window->control(kSubmitButton).click();
    ASSERT_EQ(desktop.messageBoxes.size(), 1u);
    EXPECT_EQ(desktop.messageBoxes[0].text, gbk(GetParam().message));
    EXPECT_EQ(desktop.messageBoxes[0].icon, MessageIcon::Error);
    EXPECT_EQ(desktop.messageBoxes[0].buttons, MessageButtons::Ok);
    EXPECT_FALSE(desktop.messageBoxes[0].title.has_value());
    const std::vector<LoggedRequest> checks = codeRequests("2");
    ASSERT_EQ(checks.size(), GetParam().checksSent);
    if (!checks.empty()) {
        // The typed text can be compared with the raw target only because the codes used in these
        // cases need no percent-encoding.
        EXPECT_TRUE(checks[0].target.ends_with("&b=" + typedCode.bytes())) << checks[0].target;
    }
    EXPECT_EQ(codeRequests("1").size(), GetParam().codesFetched);
    EXPECT_TRUE(service.requestsFor(kRegisterPage).empty());
    EXPECT_TRUE(window->enabled());
    EXPECT_EQ(window->control(kCodeBox).text(), typedCode);
}

// The cases follow the order of the checks: name, e-mail address, key, code, passwords. The first
// three are settled locally and send no check. CodeBeforePasswords spoils both the code and the
// confirmation and must hear about the code. The password cases come after an accepted code, so
// they count one check and no second fetch.
INSTANTIATE_TEST_SUITE_P(
    Checks, SubmitTest,
    ::testing::Values(
        SubmitCase{"BlankName", {.name = " \t "}, "请输入准确的用户名", 0, 1},
        SubmitCase{"EmailWithoutAt", {.email = "abc"}, "请输入准确的邮箱地址", 0, 1},
        SubmitCase{"BlankEmail", {.email = "  "}, "请输入准确的邮箱地址", 0, 1},
        SubmitCase{"EmptyKey", {.key = ""}, "请输入准确的密码钥匙", 0, 1},
        // "@" alone passes on to the code; a wrong code fetches a new one.
        SubmitCase{"WrongCode", {.email = "@", .code = "x"}, "验证码错误，请重新注册！", 1, 2},
        SubmitCase{"CodeBeforePasswords", {.code = "", .confirmation = "other"}, "验证码错误，请重新注册！", 1, 2},
        // Both would digest alike once trimmed, but the texts differ.
        SubmitCase{"TrailingBlankMismatch", {.confirmation = "secret "}, "两次密码输入不一致或者没有输入密码", 1, 1},
        SubmitCase{
            "BlankPasswords", {.password = "  ", .confirmation = "  "}, "两次密码输入不一致或者没有输入密码", 1, 1}),
    testing::caseName<SubmitCase>);

TEST_F(RegisterWindowTest, ARightCodeSendsTheRegistrationWithThreeDigestsAndShowsTheReply) {
    RegisterWindow* window = open();
    // Blanks at both ends, an "&" and Chinese characters show that the name is neither trimmed nor
    // cut at the separator on its way.
    const Text name = gbk(" 新&用户 ");
    const Text email = gbk("a&b=c@velmora.example");
    window->control(kNameBox).setText(name);
    window->control(kEmailBox).setText(email);
    window->control(kKeyBox).setText(" my key ");
    window->control(kPasswordBox).setText("pw 1");
    window->control(kConfirmBox).setText("pw 1");
    const Text code(service->verificationCode());
    window->control(kCodeBox).setText(code);

    window->control(kSubmitButton).click();
    const std::vector<LoggedRequest> requests = service->requests();
    // The opening fetch, the check and the registration, in that order; the indices below rely on
    // it.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].page, kCodePage);
    EXPECT_EQ(requests[1].keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(requests[1].value("b"), code.bytes());
    const LoggedRequest& registration = requests[2];
    EXPECT_EQ(registration.page, kRegisterPage);
    EXPECT_EQ(registration.keys(),
              (std::vector<std::string>{"username", "password", "password1", "passwd", "email", "submit"}));
    // Values reach the service whole, blanks and "&" included.
    EXPECT_EQ(registration.query[0].rawValue, name.bytes());
    EXPECT_EQ(registration.value("password"), service::hashPassword16("pw 1").bytes());
    EXPECT_EQ(registration.value("password1"), service::hashPassword16("pw 1").bytes());
    // The key was typed as " my key ", so blanks at its ends are dropped before it is digested,
    // while the one inside stays.
    EXPECT_EQ(registration.value("passwd"), service::hashPassword16("my key").bytes());
    EXPECT_EQ(registration.query[4].rawValue, email.bytes());
    EXPECT_EQ(registration.value("submit"), "ok");

    ASSERT_EQ(desktop.messageBoxes.size(), 1u);
    const MessageBoxRequest& shown = desktop.messageBoxes[0];
    // Four Chinese characters of two bytes each plus the line break make 10 bytes. The service's
    // "#" has become that line break, so none may be left.
    EXPECT_EQ(leftBytes(shown.text, 10), gbk("注册成功\r\n"));
    EXPECT_EQ(findText(shown.text, "#"), -1);
    EXPECT_EQ(shown.icon, MessageIcon::Information);
    EXPECT_EQ(shown.buttons, MessageButtons::Ok);
    EXPECT_FALSE(shown.title.has_value());
    EXPECT_TRUE(windowExists(window));
}

// How a check request can get no reply at all.
struct CheckFailure {
    const char* name;
    FailureMode mode; // for the check page; None: the service is gone
};

void PrintTo(const CheckFailure& c, std::ostream* out) {
    *out << c.name;
}

class CheckWithoutReplyTest : public RegisterWindowTest, public ::testing::WithParamInterface<CheckFailure> {};

// Without a reply nothing is known about the typed code, so the window must neither call it wrong
// nor replace it: the drawn cells and the code box have to stay as they were.
TEST_P(CheckWithoutReplyTest, IsToldAsANetworkFailureAndKeepsTheCodeDrawn) {
    RegisterWindow* window = open();
    const Text typedCode(service->verificationCode());
    fillPassingForm(*window, typedCode);
    // Taken before the click, to compare the drawing itself and not just the number of fetches.
    const std::vector<int> cellsBefore = cellsShown(*window);
    // Only the check's own short time-out can end a hung check here: a worker's would outwait the test.
    setHttpTimeouts({.whole = 10min, .blockingWhole = 200ms});
    StandInService gone;
    // The window got its code from the running service. Pointing the site addresses at a second
    // one and stopping it makes only the later check meet a refused connection.
    if (GetParam().mode == FailureMode::None) {
        gone.installSiteAddresses();
        gone->stop();
    } else {
        service->setFailure(GetParam().mode, kCodePage);
    }

    window->control(kSubmitButton).click();

    ASSERT_EQ(desktop.messageBoxes.size(), 1u);
    EXPECT_EQ(desktop.messageBoxes[0].text, gbk("无法连接服务器，请检查您的网络连接是否正常！"));
    EXPECT_EQ(desktop.messageBoxes[0].icon, MessageIcon::Error);
    EXPECT_EQ(desktop.messageBoxes[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(codeRequests("1").size(), 1u) << "no new code: the member's code was never judged";
    EXPECT_TRUE(service.requestsFor(kRegisterPage).empty());
    EXPECT_TRUE(window->enabled());
    EXPECT_EQ(window->control(kCodeBox).text(), typedCode);
    EXPECT_EQ(cellsShown(*window), cellsBefore);
}

INSTANTIATE_TEST_SUITE_P(Failures, CheckWithoutReplyTest,
                         ::testing::Values(CheckFailure{"Hung", FailureMode::Never},
                                           CheckFailure{"ServerError", FailureMode::ServerError},
                                           CheckFailure{"Refused", FailureMode::None}),
                         testing::caseName<CheckFailure>);

TEST_F(RegisterWindowTest, AHungRegistrationEndsAtTheShortTimeOut) {
    RegisterWindow* window = open();
    fillPassingForm(*window, Text(service->verificationCode()));
    // The two limits lie far apart on purpose: the test ends quickly only if the registration
    // keeps to blockingWhole, while the 10-minute limit would leave it hanging.
    setHttpTimeouts({.whole = 10min, .blockingWhole = 200ms});
    // Only the register page hangs; the check before it still gets its answer, otherwise the
    // registration would never be sent.
    service->setFailure(FailureMode::Never, kRegisterPage);

    window->control(kSubmitButton).click();

    EXPECT_EQ(service.requestsFor(kRegisterPage).size(), 1u);
    EXPECT_EQ(desktop.messageBoxes.size(), 1u);
    EXPECT_TRUE(windowExists(window));
}

// Each "#" becomes a line break and each comma is dropped, so "a#b,c" is shown as "a", a line
// break and "bc". The same filled form is submitted once per case, which works because an accepted
// code stays valid here.
TEST_F(RegisterWindowTest, TheReplyShowsWithLineBreaksForHashesAndWithoutCommas) {
    const struct {
        std::string reply;
        Text shown;
    } cases[] = {{"a#b,c", "a\r\nbc"}, {",#,", "\r\n"}, {"", ""}};
    RegisterWindow* window = open();
    fillPassingForm(*window, Text(service->verificationCode()));
    for (const auto& c : cases) {
        service->setPageReply(kRegisterPage, c.reply);
        // Clearing the record first makes the count of one apply to this click alone.
        desktop.clearRecords();
        window->control(kSubmitButton).click();
        ASSERT_EQ(desktop.messageBoxes.size(), 1u) << c.reply;
        EXPECT_EQ(desktop.messageBoxes[0].text, c.shown) << c.reply;
    }
}

TEST_F(RegisterWindowTest, OnlyACheckReplyOfExactlyOkLetsTheRegistrationGo) {
    // The reply is compared as a whole: a trailing line break, capitals, an extra sign or a
    // leading blank all count as a refusal.
    const struct {
        std::string reply;
        bool accepted;
    } cases[] = {{"ok", true}, {"ok\r\n", false}, {"OK", false}, {"ok!", false}, {" ok", false}};
    RegisterWindow* window = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // Drops the opening fetch and the requests of the previous round, so an accepted round
        // counts no fetch and a refused one counts just the replacement.
        service->clearRequests();
        desktop.clearRecords();
        // The code page answers the check, and the fetch of a new code, with this text.
        service->setPageReply(kCodePage, c.reply);
        fillPassingForm(*window, "1234");
        window->control(kSubmitButton).click();
        EXPECT_EQ(service.requestsFor(kRegisterPage).size(), c.accepted ? 1u : 0u);
        EXPECT_EQ(codeRequests("1").size(), c.accepted ? 0u : 1u);
        ASSERT_EQ(desktop.messageBoxes.size(), 1u);
        if (!c.accepted) {
            EXPECT_EQ(desktop.messageBoxes[0].text, gbk("验证码错误，请重新注册！"));
        }
    }
}

// With two services running, a request sent to the wrong address shows up in the wrong log. Only
// the registration may follow serverBase; fetch and check stay with the site.
TEST_F(RegisterWindowTest, TheCodeGoesToTheSiteAndTheRegistrationToTheMemberService) {
    StandInService memberService;
    app::memberState().serverBase = memberService.serviceAddress();
    RegisterWindow* window = open();
    fillPassingForm(*window, Text(service->verificationCode()));
    window->control(kSubmitButton).click();

    EXPECT_EQ(codeRequests("1").size(), 1u);
    EXPECT_EQ(codeRequests("2").size(), 1u);
    EXPECT_TRUE(service.requestsFor(kRegisterPage).empty());
    const std::vector<LoggedRequest> atMemberService = memberService->requests();
    ASSERT_EQ(atMemberService.size(), 1u);
    EXPECT_EQ(atMemberService[0].page, kRegisterPage);
}

TEST_F(RegisterWindowTest, TheCheckAndTheRegistrationCarryTheirValuesPercentEncodedOnTheWire) {
    // Makes the service accept whatever is typed, which allows a code full of characters that need
    // encoding. The opening fetch gets "ok" as its code too, which does no harm here.
    service->setPageReply(kCodePage, "ok");
    RegisterWindow* window = open();
    window->control(kNameBox).setText(gbk("新+用户 %&"));
    window->control(kEmailBox).setText(gbk("a+b=c@例.cn#"));
    window->control(kKeyBox).setText("key");
    window->control(kPasswordBox).setText("pw");
    window->control(kConfirmBox).setText("pw");
    window->control(kCodeBox).setText(gbk("张+1 %"));
    window->control(kSubmitButton).click();

    const std::string pw = service::hashPassword16("pw").bytes();
    const std::string key = service::hashPassword16("key").bytes();
    const std::vector<LoggedRequest> requests = service->requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].rawQuery(), "a=1");
    // The text is turned into GBK first and then encoded byte by byte, so one Chinese character
    // gives two escapes. A plain "+" could be read back as a blank and a plain "#" would end the
    // query, hence %2B and %23; a blank is sent as %20.
    EXPECT_EQ(requests[1].rawQuery(), "a=2&b=%D5%C5%2B1%20%25");
    EXPECT_EQ(requests[2].rawQuery(), "username=%D0%C2%2B%D3%C3%BB%A7%20%25%26&password=" + pw + "&password1=" + pw +
                                          "&passwd=" + key + "&email=a%2Bb%3Dc%40%C0%FD.cn%23&submit=ok");
}

// Characters that GBK lacks have to be caught before anything is sent, since they could not reach
// the service as typed. The refusal also comes before the other checks: a spoiled confirmation
// differs from the password, yet the message names the field and not the mismatch.
TEST_F(RegisterWindowTest, AFieldGbkCannotHoldIsRefusedNamingItsFieldAndNothingIsSent) {
    const struct {
        const char* box;
        const char* typed;
        const char* field;
    } cases[] = {{kNameBox, "x😀y&z", "用户名"}, {kPasswordBox, "pw😀", "密码"}, {kConfirmBox, "pw😀", "重复密码"},
                 {kKeyBox, "key😀", "密码钥匙"}, {kEmailBox, "a😀@b.c", "邮箱"}, {kCodeBox, "12😀", "验证码"}};
    RegisterWindow* window = open();
    for (const auto& c : cases) {
        // Filling the form anew repairs the box spoiled in the round before, so only one field is
        // at fault at a time.
        fillPassingForm(*window, Text(service->verificationCode()));
        testing::typeText(window->control(c.box), c.typed);
        desktop.clearRecords();
        window->control(kSubmitButton).click();
        ASSERT_EQ(desktop.messageBoxes.size(), 1u) << c.field;
        EXPECT_EQ(desktop.messageBoxes[0].text.toUtf8(),
                  std::string("“") + c.field + "”中有无法发送的字符（例如表情符号），请修改后再试。");
        EXPECT_EQ(desktop.messageBoxes[0].icon, MessageIcon::Error);
    }
    // The request log is not cleared between rounds, so these two lines cover all six fields.
    EXPECT_TRUE(codeRequests("2").empty());
    EXPECT_TRUE(service.requestsFor(kRegisterPage).empty());
}

class RegisterNoReplyTest : public RegisterWindowTest, public ::testing::WithParamInterface<testing::NoReplyCase> {
protected:
    void TearDown() override {
        // Undone before the base class takes the fixture down, in the reverse order of setting up.
        testing::resetNoReply();
        RegisterWindowTest::TearDown();
    }
};

TEST_P(RegisterNoReplyTest, ARegistrationThatGetsNoReplyIsToldAsAFailure) {
    RegisterWindow* window = open();
    // arrange() sets up one way of getting no reply and returns the address to use for it. It
    // comes after open(), so the opening fetch is not disturbed and the new address takes effect
    // at the click.
    app::memberState().serverBase = GetParam().arrange(service, kRegisterPage);
    fillPassingForm(*window, Text(service->verificationCode()));
    window->control(kSubmitButton).click();
    ASSERT_EQ(desktop.messageBoxes.size(), 1u);
    EXPECT_EQ(desktop.messageBoxes[0].text, gbk("注册没有完成：服务器没有正常回应，请检查网络连接后重试。"));
    EXPECT_EQ(desktop.messageBoxes[0].icon, MessageIcon::Error);
    EXPECT_EQ(desktop.messageBoxes[0].buttons, MessageButtons::Ok);
    EXPECT_TRUE(windowExists(window));
}

// The cases come from the shared test support, so a case added there is run against this window as
// well.
INSTANTIATE_TEST_SUITE_P(NoReply, RegisterNoReplyTest, ::testing::ValuesIn(testing::noReplyCases()),
                         testing::caseName<testing::NoReplyCase>);

} // namespace
} // namespace velmora::account
