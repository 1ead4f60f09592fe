/*
 * Builds the main window and turns its menu, toolbar, tray and timer events into calls on the
 * launching, docking, ordering and reporting code. It starts out busy: a marquee runs while
 * onMainWindowCreated fetches two counts, and showLoggedInView later puts the category tab in its
 * place. Waiting for a reply or handling messages can end with the window destroyed, so the
 * methods that do so test windowExists(this) before going on. Closing the window passes through
 * onMainWindowCloseRequested, which logs a member out first, while the exit commands call
 * exitProcess themselves.
 */
#include "mainwindow/MainWindow.h"

#include "app/ColorScheme.h"
#include "app/MemberState.h"
#include "app/WindowTable.h"
#include "app/WorkerHandoff.h"
#include "mainwindow/AboutWindow.h"
#include "mainwindow/CountReply.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/ProgramStarts.h"
#include "mainwindow/ScreenEdgeDocking.h"
#include "mainwindow/SoftwareLaunch.h"
#include "mainwindow/SoftwareLists.h"
#include "ordering/OrderWindow.h"
#include "platform/files/Clock.h"
#include "platform/files/Resources.h"
#include "platform/files/SystemDesktop.h"
#include "platform/net/Http.h"
#include "platform/net/UiThread.h"
#include "platform/text/TextOps.h"
#include "platform/ui/UserDialogs.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/AdvancedTab.h"
#include "platform/ui/controls/Hyperlink.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/MenuSkin.h"
#include "platform/ui/controls/PictureBox.h"
#include "platform/ui/controls/RollMenu.h"
#include "platform/ui/controls/Shape.h"
#include "platform/ui/controls/StatusBar.h"
#include "platform/ui/controls/Timer.h"
#include "platform/ui/controls/ToolBar.h"
#include "report/TestInfoWindow.h"
#include "service/Address.h"
#include "service/Reply.h"
#include "service/WaitedRequest.h"

namespace velmora::mainwindow {
namespace {

using namespace platform;
using namespace MainControls;
using namespace MainMenuItems;

constexpr Color kMarqueeFrameLine = 0x00c6a487;
constexpr Color kMarqueeText = 0x00b06c2b;
constexpr int kMarqueeInterval = 200;
constexpr int kIdleInterval = 2000;
// The last step that is drawn. Steps 0 to 8 give nine positions, and one further tick starts the
// run again.
constexpr int kMarqueeLastStep = 8;

// The roll menus' numbers do not follow the pages: pages 0 to 5 hold menus 1, 2, 3, 5, 6 and 4, in
// the order of the tab's item names. The category tab starts hidden and the busy controls visible;
// showLoggedInView turns this round. The status bar alternates fixed captions with the parts that
// take the counts.
constexpr ControlDesign kControls[] = {
    {.name = kToolBar,
     .kind = ToolBar::kType,
     .place = {8, 8, 493, 28},
     .items = "-\n登陆用户|tb-login.png\n更换用户|tb-switch.png\n刷新|tb-refresh.png\n-\n订购产品|tb-order.png\n"
              "个人银行|tb-bank.png\n-\n退出|tb-exit.png"},
    {.name = kStatusBar, .kind = StatusBar::kType, .place = {0, 400, 157, 20}, .items = "总数|30\n|50\n在线|30\n|-1"},
    {.name = kCategoryTab,
     .kind = AdvancedTab::kType,
     .place = {0, 29, 184, 352},
     .visible = false,
     .items = "学习区\n商业区\n交流区\n娱乐区\n新闻时事\n我的Velmora"},
    {.name = kRollMenu1, .kind = RollMenu::kType, .parent = kCategoryTab, .page = 0, .place = {21, 0, 124, 343}},
    {.name = kRollMenu2, .kind = RollMenu::kType, .parent = kCategoryTab, .page = 1, .place = {21, 0, 124, 343}},
    {.name = kRollMenu3, .kind = RollMenu::kType, .parent = kCategoryTab, .page = 2, .place = {21, 0, 124, 343}},
    {.name = kRollMenu5,
     .kind = RollMenu::kType,
     .parent = kCategoryTab,
     .page = 3,
     .place = {21, 0, 124, 343},
     .items = "[系统程序]\n网络小游戏\n白手起家\n网络五子棋\n打牌\n[自定义栏]"},
    {.name = kRollMenu6,
     .kind = RollMenu::kType,
     .parent = kCategoryTab,
     .page = 4,
     .place = {21, 0, 124, 343},
     .items = "[自定义栏]"},
    {.name = kRollMenu4,
     .kind = RollMenu::kType,
     .parent = kCategoryTab,
     .page = 5,
     .place = {21, 0, 124, 343},
     .items = "[系统程序]\n我的记事本\n我的邮件箱\n我的期刊箱\n我的网络书签\n短消息\n求购信息\n我的信息\n[自定义栏]"},
    {.name = kShopLink,
     .kind = Hyperlink::kType,
     .parent = kCategoryTab,
     .page = 5,
     .place = {120, 112, 16, 24},
     .visible = false},
    {.name = kMenuSkin,
     .kind = MenuSkin::kType,
     .parent = kCategoryTab,
     .page = 0,
     .place = {152, 75, 24, 32},
     .visible = false},
    {.name = kBusyPicture, .kind = PictureBox::kType, .place = {54, 112, 80, 48}},
    {.name = kBusyCaption, .kind = Label::kTransparent, .place = {58, 176, 72, 13}, .caption = "正在登陆"},
    {.name = kMarqueeFrame, .kind = Shape::kType, .place = {45, 194, 99, 17}, .line = kMarqueeFrameLine},
    {.name = kMarquee,
     .kind = Label::kTransparent,
     .parent = kMarqueeFrame,
     .place = {-2, 3, 104, 13},
     .caption = "■■■",
     .fore = kMarqueeText},
    {.name = kDockTimer, .kind = Timer::kType},
    {.name = kIdleTimer, .kind = Timer::kType},
    {.name = kMarqueeTimer, .kind = Timer::kType},
};

// "检查升级" and "帮助" have no command.
constexpr MenuDesign kMenus[] = {
    {.name = kTrayMenu, .caption = "a", .onMenuBar = false},
    {.name = kTrayShow, .parent = kTrayMenu, .caption = "显示"},
    {.name = kTrayHide, .parent = kTrayMenu, .caption = "隐藏"},
    {.name = kTrayExit, .parent = kTrayMenu, .caption = "退出"},
    {.name = "SystemMenu", .caption = "&S.系统"},
    {.name = kLogin, .parent = "SystemMenu", .caption = "登陆"},
    {.name = kSwitchUser, .parent = "SystemMenu", .caption = "更换用户"},
    {.name = kRefreshServices, .parent = "SystemMenu", .caption = "刷新服务"},
    {.name = "SystemSeparator", .parent = "SystemMenu", .caption = "-"},
    {.name = kExit, .parent = "SystemMenu", .caption = "退出"},
    {.name = "ProductMenu", .caption = "&P.产品服务"},
    {.name = kOrderProducts, .parent = "ProductMenu", .caption = "订购产品"},
    {.name = kApplyLoan, .parent = "ProductMenu", .caption = "申请贷款"},
    {.name = kPersonalBank, .parent = "ProductMenu", .caption = "个人银行"},
    {.name = "HelpMenu", .caption = "&H.帮助"},
    {.name = kSuggestions, .parent = "HelpMenu", .caption = "意见反馈"},
    {.name = kCheckUpdate, .parent = "HelpMenu", .caption = "检查升级"},
    {.name = kHelp, .parent = "HelpMenu", .caption = "帮助"},
    {.name = kAbout, .parent = "HelpMenu", .caption = "关于..."},
};

// A toolbar click finds its command by the button's tool-tip, in this order.
struct ToolbarCommand {
    // Must equal a button name in the toolbar's items in kControls, character for character; a
    // button without an equal entry does nothing.
    const char* tip;
    // The same handlers that the menu items use, so a button and its menu item cannot drift apart.
    void (MainWindow::*command)();
};

// What the about box shows.
constexpr char kProductTitle[] = "Velmora2005";
constexpr char kSupportedSystems[] = "win9x/Me/NT/2000/XP/2003(32)";
constexpr char kBuildNumber[] = "1.0.0.2";
constexpr char kDatabaseVersion[] = "sqlite+access";

// The category tab's height leaves this much beside the toolbar and the status bar; each menu keeps this much of
// the tab's width on its right.
constexpr int kTabHeightGap = 20;
// With the designed tab width of 184 and a menu starting at 21, a menu becomes 184 - 21 - 10 = 153
// wide.
constexpr int kMenuRightMargin = 10;

WindowDesign design() {
    WindowDesign design = app::windowDesign(app::WindowId::Main);
    design.controls = kControls;
    design.menus = kMenus;
    return design;
}

constexpr char kOnlineCountPage[] = "/vpx/online_num.asp";
constexpr char kTotalCountPage[] = "/vpx/list_num.asp";

} // namespace

MainWindow::MainWindow()
    : Window(design()) {
    control<PictureBox>(kBusyPicture).setPicture(resourceBytes("busy.bmp"));
    // The window's own events and those of its controls are all bound here, before the creation
    // handler does its work. That handler waits for replies, and timer ticks and a close request
    // have to find their handlers meanwhile.
    on("", Event::Created, &MainWindow::onMainWindowCreated);
    // Bound apart from the other events because its answer matters: true lets the window close,
    // false keeps it open.
    bindCloseRequest(&MainWindow::onMainWindowCloseRequested);
    on(kMarqueeTimer, Event::Timer, &MainWindow::onMainMarqueeTimerTick);
    on(kRollMenu1, Event::ItemClicked, &MainWindow::onMainRollMenu1ItemClicked);
    on(kRollMenu2, Event::ItemClicked, &MainWindow::onMainRollMenu2ItemClicked);
    on(kRollMenu3, Event::ItemClicked, &MainWindow::onMainRollMenu3ItemClicked);
    on(kRollMenu4, Event::ItemClicked, &MainWindow::onMainRollMenu4ItemClicked);
    on(kRollMenu5, Event::ItemClicked, &MainWindow::onMainRollMenu5ItemClicked);
    on(kRollMenu6, Event::ItemClicked, &MainWindow::onMainRollMenu6ItemClicked);

    on("", Event::Moved, &MainWindow::onMainWindowMoved);
    on(kDockTimer, Event::Timer, &MainWindow::onMainDockTimerTick);
    on("", Event::PointerMoved, &MainWindow::onMainWindowMouseMoved);
    on("", Event::Resized, &MainWindow::onMainWindowResized);

    on("", Event::TrayActivated, &MainWindow::onMainWindowTrayIconEvent);
    on(kTrayShow, Event::Clicked, &MainWindow::onTrayMenuShow);
    on(kTrayHide, Event::Clicked, &MainWindow::onTrayMenuHide);
    on(kTrayExit, Event::Clicked, &MainWindow::onTrayMenuExit);
    on(kLogin, Event::Clicked, &MainWindow::onMenuLogin);
    on(kSwitchUser, Event::Clicked, &MainWindow::onMenuSwitchUser);
    on(kRefreshServices, Event::Clicked, &MainWindow::onMenuRefreshServices);
    on(kExit, Event::Clicked, &MainWindow::onMenuExit);
    on(kOrderProducts, Event::Clicked, &MainWindow::onMenuOrderProducts);
    on(kApplyLoan, Event::Clicked, &MainWindow::onMenuApplyLoan);
    on(kPersonalBank, Event::Clicked, &MainWindow::onMenuPersonalBank);
    on(kSuggestions, Event::Clicked, &MainWindow::onMenuSuggestions);
    on(kAbout, Event::Clicked, &MainWindow::onMenuAbout);
    // The toolbar has one event for all its buttons; onMainToolbarClicked works out which command
    // is meant.
    on(kToolBar, Event::Clicked, &MainWindow::onMainToolbarClicked);
}

void MainWindow::onMainWindowCreated() {
    setVisible(true);
    setTrayIcon(resourceBytes("tray.ico"), "我在这里呢！"_gbk);
    // Started before the counts are requested, so that the window shows movement during both
    // waits.
    startBusyMarquee();

    const Color back = app::ColorScheme::read("bg");
    setBackColor(back);
    control(kStatusBar).setBackColor(back);
    control(kToolBar).setBackColor(back);
    for (const char* menu : {kRollMenu1, kRollMenu5, kRollMenu2, kRollMenu3, kRollMenu6, kRollMenu4})
        control(menu).setBackColor(back);
    control<RollMenu>(kRollMenu4).setFillColor(back);
    control(kCategoryTab).setBackColor(back);

    // The login waits on the same flag right after this window is loaded: both counts are in before it starts.
    if (!showCount(kOnlineCountPage, kOnlineCountPart) || !showCount(kTotalCountPage, kTotalCountPart))
        return;
    // Lets the window catch up on waiting messages after the two requests. One of them may close
    // it, hence the test that follows.
    processMessages();
    if (!windowExists(this))
        return;
    pause(500);
    setDisplayState(DisplayState::Minimized);
    setDisplayState(DisplayState::Normal);
    // Comes after the restore, so that the top edge is set on the window in its normal state and
    // not on a minimised one.
    setTop(0);
}

// Fetches one count and shows it in the given status bar part. The result says only whether the
// window still exists: a request that did not finish leaves the part as it was and still returns
// true, so the second count is tried after a failed first one.
bool MainWindow::showCount(const char* page, int part) {
    app::WorkerHandoff& handoff = app::workerHandoff();
    const Text address = service::buildAddress(app::memberState().serverBase, page);
    Text reply;
    // The work gets its own copy of the address but fills reply through a reference, so reply is
    // read only after the outcome says Finished. The last argument lets the wait notice that the
    // window has gone. Both counts use the same workerDone flag and therefore run one after the
    // other.
    const service::WaitOutcome outcome = service::runWaitedRequest(
        handoff.workerDone, {}, [address, &reply] { reply = service::fetchReply(address); },
        [this] { return exists(); });
    // Tested before the outcome, because even a finished request must not reach the status bar of
    // a destroyed window.
    if (!windowExists(this))
        return false;
    if (outcome == service::WaitOutcome::Finished) {
        handoff.countReply = std::move(reply);
        // Reads the reply from the handoff, since the move above has taken it out of the local
        // variable.
        control<StatusBar>(kStatusBar).setPartText(part, shownCount(handoff.countReply));
    }
    return true;
}

void MainWindow::startBusyMarquee() {
    // Sets only the interval and leaves the step alone. The login window calls this again once the
    // window is loaded, and the marquee then goes on from where it was.
    control<Timer>(kMarqueeTimer).setInterval(kMarqueeInterval);
}

void MainWindow::showLoggedInView() {
    // An interval of 0 stops the timer. The marquee would otherwise keep ticking and handling
    // messages behind the category tab.
    control<Timer>(kMarqueeTimer).setInterval(0);
    control<Timer>(kIdleTimer).setInterval(kIdleInterval);
    AdvancedTab tab = control<AdvancedTab>(kCategoryTab);
    tab.setVisible(true);
    tab.setHeadersShown(true);
    tab.setPage(0);
    control(kBusyCaption).setVisible(false);
    // The moving label is a child of this frame and disappears with it, so it is not hidden
    // separately.
    control(kMarqueeFrame).setVisible(false);
    control(kBusyPicture).setVisible(false);
}

void MainWindow::onMainMarqueeTimerTick() {
    // Handling messages inside a tick can destroy the window, so it is tested before the marquee
    // label is touched.
    processMessages();
    if (!windowExists(this))
        return;
    int& step = mainWindowState().marqueeStep;
    // The blocks are indented by twice the step: 0 at step 0, 8 at step 4 and 16 at step 8. The
    // tick that finds step 9 only resets the counter and leaves the last text standing, so a full
    // run takes ten ticks.
    if (step > kMarqueeLastStep) {
        step = 0;
        return;
    }
    control(kMarquee).setText(fillText(2 * step) + "■■■"_gbk);
    ++step;
}

bool MainWindow::onMainWindowCloseRequested() {
    const app::MemberState& member = app::memberState();
    // Only a member whose two flags are both 1 has a login to end at the service. In any other
    // state, such as a close during the login, the process ends without a request or a question.
    if (member.everLoggedIn != 1 || member.loggedIn != 1) {
        exitProcess(0);
        return true;
    }
    // Sent on the user-interface thread itself: no window message runs until the service has answered, so a hung
    // service gets the short time-out and the question comes in seconds.
    const Text reply = service::fetchReply(service::buildAddress(member.serverBase, "/vpx/User.asp",
                                                                 {{"UserName", member.userName},
                                                                  {"Password", "1"},
                                                                  {"web", valueToText(member.siteIndex)},
                                                                  {"state", "退出"_gbk},
                                                                  {"Submit", "OK"}}),
                                           HttpWait::Blocking);
    // Only a reply that begins with the success text counts as a logout. Any other reply, an empty
    // one included, leads to the question below, so an unreachable service cannot keep the member
    // from leaving.
    if (service::replyStartsWith(reply, "退出成功"_gbk)) {
        exitProcess(0);
        return true;
    }
    if (messageBox("退出用户失败，是否强行退出？"_gbk, MessageIcon::None, MessageButtons::YesNo) ==
        MessageAnswer::Yes) {
        exitProcess(0);
        return true;
    }
    // The member chose to stay: the window remains open and the login state is left as it was.
    return false;
}

// The six menu handlers differ only in the menu they hand over, which tells launchSoftware where
// the click was made.
void MainWindow::onMainRollMenu1ItemClicked() {
    launchSoftware(*this, control<RollMenu>(kRollMenu1));
}

void MainWindow::onMainRollMenu2ItemClicked() {
    launchSoftware(*this, control<RollMenu>(kRollMenu2));
}

void MainWindow::onMainRollMenu3ItemClicked() {
    launchSoftware(*this, control<RollMenu>(kRollMenu3));
}

void MainWindow::onMainRollMenu4ItemClicked() {
    launchSoftware(*this, control<RollMenu>(kRollMenu4));
}

void MainWindow::onMainRollMenu5ItemClicked() {
    launchSoftware(*this, control<RollMenu>(kRollMenu5));
}

void MainWindow::onMainRollMenu6ItemClicked() {
    launchSoftware(*this, control<RollMenu>(kRollMenu6));
}

void MainWindow::onMainWindowMoved() {
    // Docking is spread over three events: a move sets the dock timer's interval, the timer's tick
    // docks the window at the screen edge, and the pointer moving over the window brings it back
    // from the top edge.
    control<Timer>(kDockTimer).setInterval(dockTimerInterval(*this));
}

void MainWindow::onMainDockTimerTick() {
    dockAtScreenEdge(*this);
}

void MainWindow::onMainWindowMouseMoved() {
    revealFromTopEdge(*this);
}

void MainWindow::onMainWindowResized() {
    AdvancedTab tab = control<AdvancedTab>(kCategoryTab);
    // Only while the window is built or taken down can the tab be missing: nothing to lay out then.
    if (!tab.exists())
        return;
    // The tab is sized before the menus, because both the page height and the menu widths are read
    // from it afterwards.
    tab.setWidth(width());
    // With the designed places, 29 + 20 + 20 + 28 = 97 is taken off the window's height: a window
    // 500 high gets a tab of 403.
    tab.setHeight(height() - tab.top() - control(kStatusBar).height() - kTabHeightGap - control(kToolBar).height());
    // A menu as tall as the whole tab would run past the page below the page names: its last items and the scroll
    // bar's lower arrow could never be seen.
    const int pageHeight = tab.pageArea().height;
    // Menus on hidden pages are laid out too, so that switching pages needs no further layout.
    // Each menu keeps its own left and top and is stretched to the margin on the right and to the
    // end of the page below.
    for (const char* name : {kRollMenu1, kRollMenu2, kRollMenu3, kRollMenu4, kRollMenu5, kRollMenu6}) {
        Control menu = control(name);
        menu.setWidth(tab.width() - menu.left() - kMenuRightMargin);
        menu.setHeight(pageHeight - menu.top());
    }
}

void MainWindow::onMainWindowTrayIconEvent(const EventArgs& args) {
    // 2 asks to restore the window, 1 and 3 for the tray menu.
    switch (args.a) {
    case 2:
        setDisplayState(DisplayState::Normal);
        break;
    case 1:
    case 3:
        popupMenu(kTrayMenu);
        break;
    default:
        break;
    }
}

void MainWindow::onTrayMenuShow() {
    // Takes back both steps of onTrayMenuHide, then also puts the window above the others.
    setDisplayState(DisplayState::Normal);
    setVisible(true);
    setAlwaysOnTop(true);
}

void MainWindow::onTrayMenuHide() {
    setDisplayState(DisplayState::Minimized);
    setVisible(false);
}

void MainWindow::onTrayMenuExit() {
    exitProcess(0);
}

void MainWindow::onMenuLogin() {
    // A login is not repeated inside the running process: the program is restarted and begins
    // again with the login window. Any value other than 0 counts as logged in here and only brings
    // up the message.
    if (app::memberState().loggedIn == 0) {
        restartProgram();
        return;
    }
    messageBox("您当前已登陆系统！"_gbk, MessageIcon::Information, MessageButtons::Ok);
}

void MainWindow::onMenuSwitchUser() {
    // Restarts whatever the login state, so that no state of the previous member remains in
    // memory.
    restartProgram();
}

void MainWindow::onMenuRefreshServices() {
    loadSoftwareLists();
}

void MainWindow::onMenuExit() {
    exitProcess(0);
}

void MainWindow::onMenuOrderProducts() {
    ordering::openOrderWindow();
}

void MainWindow::onMenuApplyLoan() {
    // The loan and personal bank commands both start the command line built by bankingCommandLine;
    // only the argument differs, "3" here and "0" there.
    runProgram(bankingCommandLine("3"));
}

void MainWindow::onMenuPersonalBank() {
    runProgram(bankingCommandLine("0"));
}

void MainWindow::onMenuSuggestions() {
    report::openTestInfoForm("5");
}

void MainWindow::onMenuAbout() {
    showAboutBox(kProductTitle, kSupportedSystems, kBuildNumber, kDatabaseVersion);
}

void MainWindow::onMainToolbarClicked(const EventArgs& args) {
    // Matching by tip keeps button positions out of this table. The toolbar has 订购产品 before 个人银行
    // and the table has them the other way round, which makes no difference.
    static constexpr ToolbarCommand kCommands[] = {
        {"登陆用户", &MainWindow::onMenuLogin},         {"更换用户", &MainWindow::onMenuSwitchUser},
        {"刷新", &MainWindow::onMenuRefreshServices},   {"个人银行", &MainWindow::onMenuPersonalBank},
        {"订购产品", &MainWindow::onMenuOrderProducts}, {"退出", &MainWindow::onMenuExit},
    };
    const Text tip = control<ToolBar>(kToolBar).buttonTip(args.a);
    for (const ToolbarCommand& command : kCommands) {
        // The tips in the table are UTF-8 literals and are converted to a Text before they are
        // compared with the button's tip.
        if (tip == Text::fromUtf8(command.tip)) {
            (this->*command.command)();
            return;
        }
    }
}

} // namespace velmora::mainwindow
