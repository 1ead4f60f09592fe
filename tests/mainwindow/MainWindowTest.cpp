/*
 * Checks the main window itself: its creation, skin colours, busy and logged-in views, marquee,
 * closing with a logout, and the layout and scrolling of its category pages. Most tests open the
 * window against the local service and then either read its controls or drive the Qt widgets
 * behind them. Creation sends two count requests, pauses and leaves the window in the busy view;
 * showLoggedInView() switches to the pages. Member state, marquee step and HTTP time-outs live
 * outside the window, so they outlast it. Program ends and message boxes are recorded in desktop
 * instead of taking place.
 */
#include "app/WorkerHandoff.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/SoftwareLists.h"
#include "platform/files/FileSystem.h"
#include "platform/net/Http.h"
#include "platform/ui/QtAccess.h"
#include "platform/ui/controls/AdvancedTab.h"
#include "platform/ui/controls/RollMenuWidget.h"
#include "platform/ui/controls/StatusBar.h"
#include "platform/ui/controls/Timer.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/controls/WrappingTabBar.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/RollMenuLook.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <stdexcept>

namespace velmora::mainwindow {
namespace {

using namespace platform;
using namespace MainControls;

using namespace std::chrono_literals;

class MainWindowTest : public MainWindowFixture {
protected:
    // The time-outs are global and some tests shorten or lengthen them, so they go back to the
    // defaults before the next test.
    void TearDown() override {
        setHttpTimeouts({});
        MainWindowFixture::TearDown();
    }
};

TEST_F(MainWindowTest, CreationFetchesBothCountsAndOpensInTheBusyView) {
    MainWindow* window = openMainWindow();
    ASSERT_NE(window, nullptr);

    const auto requests = stand->requests();
    // Both the number and the order matter: the online count is asked for first, and nothing else
    // may be sent while the window opens.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].page, "/vpx/online_num.asp");
    EXPECT_EQ(requests[1].page, "/vpx/list_num.asp");
    EXPECT_TRUE(requests[0].query.empty());

    // Even parts are captions and odd parts their numbers: part 1 belongs to the total, part 3 to
    // those online.
    const StatusBar status = window->control<StatusBar>(kStatusBar);
    EXPECT_EQ(status.partText(0), gbk("总数"));
    EXPECT_EQ(status.partText(1), Text("1024"));
    EXPECT_EQ(status.partText(2), gbk("在线"));
    EXPECT_EQ(status.partText(3), Text("57"));

    EXPECT_EQ(window->caption(), Text("Velmora"));
    EXPECT_EQ(window->top(), 0);
    EXPECT_EQ(window->displayState(), DisplayState::Normal);
    EXPECT_TRUE(window->visible());
    EXPECT_FALSE(window->control(kCategoryTab).visible());
    EXPECT_TRUE(window->control(kBusyPicture).visible());
    EXPECT_EQ(window->control(kBusyCaption).text(), gbk("正在登陆"));
    EXPECT_TRUE(window->control(kMarqueeFrame).visible());
    EXPECT_EQ(window->control<Timer>(kMarqueeTimer).interval(), 200);
    // An interval of 0 means that the timer is off; the idle timer starts only with the logged-in
    // view.
    EXPECT_EQ(window->control<Timer>(kIdleTimer).interval(), 0);
    EXPECT_EQ(window->control<Timer>(kDockTimer).interval(), 200); // at the top edge
    EXPECT_FALSE(window->control(kShopLink).visible());

    const QSystemTrayIcon* tray = qtTrayIcon(*window);
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(tray->toolTip().toStdString(), "我在这里呢！");
    EXPECT_FALSE(tray->icon().isNull());

    EXPECT_EQ(window->backColor(), kSkinBack);
    for (const char* name :
         {kStatusBar, kToolBar, kCategoryTab, kRollMenu1, kRollMenu2, kRollMenu3, kRollMenu4, kRollMenu5, kRollMenu6})
        EXPECT_EQ(window->control(name).backColor(), kSkinBack) << name;
    // The roll menu has a fill colour besides its back colour, so setting only the latter would
    // leave this one behind.
    EXPECT_EQ(rollMenu(*window, kRollMenu4).fillColor(), kSkinBack);
}

struct SkinFileCase {
    const char* name;
    const char* file; // nullptr: no file
    Color back;
};

void PrintTo(const SkinFileCase& c, std::ostream* out) {
    *out << c.name;
}

class SkinColourTest : public MainWindowFixture, public ::testing::WithParamInterface<SkinFileCase> {};

TEST_P(SkinColourTest, TheWindowPaintsWithTheColourTheFileHolds) {
    const SkinFileCase& c = GetParam();
    const Text file = programPath("color.ini");
    // The fixture has already written a colours file, so the case without a file has to delete it
    // and not merely skip the write.
    if (c.file)
        ASSERT_TRUE(writeFileBytes(file, c.file));
    else
        deleteFile(file);
    MainWindow* window = openMainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->backColor(), c.back);
    for (const char* name :
         {kStatusBar, kToolBar, kCategoryTab, kRollMenu1, kRollMenu2, kRollMenu3, kRollMenu4, kRollMenu5, kRollMenu6})
        EXPECT_EQ(window->control(name).backColor(), c.back) << name;
    EXPECT_EQ(rollMenu(*window, kRollMenu4).fillColor(), c.back);
}

// The colour is stored as a decimal number: 4210816 is 64 * 65536 + 64 * 256 + 128, which is
// 0x00404080. An empty value and a missing file both give 0. The row with the other two keys shows
// that only bg sets the back colour.
INSTANTIATE_TEST_SUITE_P(
    ColourFiles, SkinColourTest,
    ::testing::Values(SkinFileCase{"Number", "[face]\r\nbg=123\r\n", 123},
                      SkinFileCase{"Empty", "[face]\r\nbg=\r\n", 0}, SkinFileCase{"NoFile", nullptr, 0},
                      SkinFileCase{"ByHand", "[face]\r\nfg=1\r\nbg=4210816\r\nln=2\r\n", 0x00404080}),
    testing::caseName<SkinFileCase>);

TEST_F(MainWindowTest, TheDesignedPauseComesOnceBothCountsAreInAndBeforeTheWindowGoesToTheTop) {
    std::size_t requestsAtPause = 0;
    int topAtPause = -1;
    // The hook runs inside the pause, while openMainWindow() has not returned yet, so the window
    // has to be looked up. The captured locals outlive the call that uses them.
    clock.whilePausing = [&] {
        requestsAtPause = stand->requests().size();
        topAtPause = findWindow<MainWindow>()->top();
    };
    MainWindow* window = openMainWindow();
    ASSERT_NE(window, nullptr);
    // One pause of 500 and no more; the test clock records it.
    EXPECT_EQ(clock.pauses, std::vector<int>{500});
    EXPECT_EQ(requestsAtPause, 2u);
    // 50 is where the window stands before it is moved; the check below sees it at 0 once creation
    // is over.
    EXPECT_EQ(topAtPause, 50);
    EXPECT_EQ(window->top(), 0);
}

TEST_F(MainWindowTest, AnEmptyCountReplyShowsZero) {
    stand->setFailure(devservice::FailureMode::EmptyBody, "/vpx/online_num.asp");
    MainWindow* window = openMainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->control<StatusBar>(kStatusBar).partText(3), Text("0"));
    // The failure is set for one page only, so the other count must arrive unharmed.
    EXPECT_EQ(window->control<StatusBar>(kStatusBar).partText(1), Text("1024"));
}

TEST_F(MainWindowTest, TheDesignHasTheToolbarMenusAndCategoryPages) {
    MainWindow* window = openMainWindow();
    ASSERT_NE(window, nullptr);
    const ToolBar toolBar = window->control<ToolBar>(kToolBar);
    // The list index is the toolbar position. Positions 0, 4 and 7 have no tip, as they are
    // separators.
    const std::vector<Text> tips = {
        "", gbk("登陆用户"), gbk("更换用户"), gbk("刷新"), "", gbk("订购产品"), gbk("个人银行"), "", gbk("退出")};
    for (int position = 0; position < static_cast<int>(tips.size()); ++position)
        EXPECT_EQ(toolBar.buttonTip(position), tips[static_cast<std::size_t>(position)]) << position;
    for (const char* item : {"TrayShow", "TrayHide", "TrayExit", "MenuLogin", "MenuSwitchUser", "MenuRefreshServices",
                             "MenuExit", "MenuOrderProducts", "MenuApplyLoan", "MenuPersonalBank", "MenuSuggestions",
                             "MenuCheckUpdate", "MenuHelp", "MenuAbout"})
        EXPECT_NE(qtMenuAction(*window, item), nullptr) << item;

    EXPECT_EQ(rollMenu(*window, kRollMenu4).groupName(0), gbk("系统程序"));
    EXPECT_EQ(menuItems(*window, kRollMenu4).size(), 7u);
    EXPECT_EQ(menuItems(*window, kRollMenu5).size(), 4u);
    EXPECT_EQ(rollMenu(*window, kRollMenu6).groupName(0), gbk("自定义栏"));
    // The first menu has no items of its own; its products come with the catalogue.
    EXPECT_EQ(menuItems(*window, kRollMenu1).size(), 0u);
}

TEST_F(MainWindowTest, TheDesignGroupsShowAHeaderOnlyOverItemsAndNoneAfterAnEmptyCatalogue) {
    MainWindow* window = openMainWindow();
    ASSERT_NE(window, nullptr);
    window->showLoggedInView();
    struct Case {
        const char* menu;
        int page;
        std::vector<Text> headers;
    };
    const auto menuOf = [window](const char* name) {
        // A lambda that returns a value cannot use ASSERT, so a missing widget throws. GoogleTest
        // reports that as a failure of this test.
        RollMenuWidget* menu = qtWidgetAs<RollMenuWidget>(window->control(name));
        if (!menu)
            throw std::logic_error(name);
        return menu;
    };
    // Pages and menu numbers do not run in step: page 3 holds menu 5, page 4 menu 6 and page 5
    // menu 4. Menu 6 has a named group but expects no header, because the group is empty.
    const Case cases[] = {{kRollMenu5, 3, {gbk("系统程序")}}, {kRollMenu6, 4, {}}, {kRollMenu4, 5, {gbk("系统程序")}}};
    for (const Case& c : cases) {
        window->control<AdvancedTab>(kCategoryTab).setPage(c.page);
        RollMenuWidget& menu = *menuOf(c.menu);
        EXPECT_EQ(testing::shownHeaders(menu), c.headers) << c.menu;
        testing::expectNoItemUnderAHeader(menu);
    }

    markLoggedIn("张三");
    // An empty catalogue still counts as loaded, so the call below returns true. The groups of the
    // design must not keep their headers afterwards.
    stand->setPageReply("/vpx/list_soft.asp", "");
    ASSERT_TRUE(loadSoftwareLists());
    for (const Case& c : cases)
        EXPECT_TRUE(testing::shownHeaders(*menuOf(c.menu)).empty()) << c.menu;
}

TEST_F(MainWindowTest, TheLoggedInViewShowsTheFirstCategoryPage) {
    MainWindow* window = openMainWindow();
    ASSERT_NE(window, nullptr);
    window->showLoggedInView();
    // The two timers change places: the marquee's stops and the idle timer starts at 2000.
    EXPECT_EQ(window->control<Timer>(kMarqueeTimer).interval(), 0);
    EXPECT_EQ(window->control<Timer>(kIdleTimer).interval(), 2000);
    const AdvancedTab tab = window->control<AdvancedTab>(kCategoryTab);
    EXPECT_TRUE(tab.visible());
    EXPECT_TRUE(tab.headersShown());
    EXPECT_EQ(tab.page(), 0);
    EXPECT_FALSE(window->control(kBusyCaption).visible());
    EXPECT_FALSE(window->control(kMarqueeFrame).visible());
    EXPECT_FALSE(window->control(kBusyPicture).visible());
}

TEST_F(MainWindowTest, EveryPageNameShowsWholeAndEveryPageIsOneClickAway) {
    MainWindow* window = openMainWindow();
    ASSERT_NE(window, nullptr);
    window->showLoggedInView();
    AdvancedTab tab = window->control<AdvancedTab>(kCategoryTab);
    auto* headers = qtWidget(tab)->findChild<WrappingTabBar*>();
    ASSERT_NE(headers, nullptr);
    ASSERT_EQ(headers->count(), 6);
    for (int page = 0; page < headers->count(); ++page) {
        const QRect header = headers->headerRect(page);
        SCOPED_TRACE(headers->tabText(page).toStdString());
        EXPECT_TRUE(headers->rect().contains(header));
        // Strictly wider than the text, so the name is not cut and some margin is left.
        EXPECT_GT(header.width(), headers->fontMetrics().horizontalAdvance(headers->tabText(page)));
        // Comparing with earlier headers only is enough to cover each pair once: 15 pairs for six
        // pages.
        for (int other = 0; other < page; ++other)
            EXPECT_FALSE(header.intersects(headers->headerRect(other)));
        QTest::mouseClick(headers, Qt::LeftButton, {}, header.center());
        EXPECT_EQ(tab.page(), page);
    }
    // Headers may wrap onto several rows, but must end within the top quarter of the tab.
    EXPECT_LE(headers->geometry().bottom(), qtWidget(tab)->height() / 4) << "the pages keep their room";
}

TEST_F(MainWindowTest, TheMarqueeMovesNinePlacesHoldsOneTickAndGoesOnInANewWindow) {
    MainWindow* window = openMainWindow(); // no tick of its own: every tick comes from the test
    ASSERT_NE(window, nullptr);
    // Captures the pointer variable by reference, so after the window is replaced below it ticks
    // the new one.
    const auto tick = [&window] {
        window->control<Timer>(kMarqueeTimer).tick();
        return window->control(kMarquee).text();
    };
    const Text blocks = gbk("■■■");
    // Each step puts two blanks before the blocks: step 0 gives none, step 8 gives 16. That makes
    // nine places in nine ticks.
    for (int step = 0; step <= 8; ++step)
        EXPECT_EQ(tick(), Text(std::string(static_cast<std::size_t>(2 * step), ' ')) + blocks) << step;
    EXPECT_EQ(tick(), Text(std::string(16, ' ')) + blocks); // held for one tick
    // The tenth tick leaves the text alone and only sets the step back, so the eleventh starts at
    // the left again.
    EXPECT_EQ(mainWindowState().marqueeStep, 0);
    EXPECT_EQ(tick(), blocks);
    EXPECT_EQ(tick(), Text("  ") + blocks);

    // A failed login destroys the window; the next one goes on from the same step.
    destroyWindow(window);
    window = openMainWindow();
    ASSERT_NE(window, nullptr);
    // The two ticks before used steps 0 and 1, so the new window draws step 2 with four blanks. A
    // step kept in the window would start again with none.
    EXPECT_EQ(tick(), Text("    ") + blocks);
    window->showLoggedInView(); // the marquee stops
    // A tick that still moved would show six blanks, so four prove that the stopped marquee
    // ignores it.
    EXPECT_EQ(tick(), Text("    ") + blocks);
}

TEST_F(MainWindowTest, ClosingTheBusyViewEndsAtOnceWithoutALogout) {
    MainWindow* window = openMainWindow();
    ASSERT_NE(window, nullptr);
    // No login is recorded, so the close skips both the request and the question.
    window->requestClose();
    EXPECT_EQ(desktop.exits, std::vector<int>{0});
    EXPECT_TRUE(requestsFor("/vpx/User.asp").empty());
    EXPECT_TRUE(desktop.messageBoxes.empty());
}

TEST_F(MainWindowTest, ClosingWhileLoggedInLogsOutWithTheChosenSiteAndEnds) {
    MainWindow* window = openMainWindow();
    ASSERT_NE(window, nullptr);
    markLoggedIn("张三"); // the service answers "退出成功，欢迎您再来！"
    window->requestClose();
    EXPECT_EQ(desktop.exits, std::vector<int>{0});
    EXPECT_TRUE(desktop.messageBoxes.empty());

    const auto logouts = requestsFor("/vpx/User.asp");
    ASSERT_EQ(logouts.size(), 1u);
    // The order of the form fields is part of the check, not only their values.
    EXPECT_EQ(logouts[0].keys(), (std::vector<std::string>{"UserName", "Password", "web", "state", "Submit"}));
    EXPECT_EQ(logouts[0].value("UserName"), "张三");
    EXPECT_EQ(logouts[0].value("Password"), "1");
    EXPECT_EQ(logouts[0].value("web"), "0"); // no site row chosen
    EXPECT_EQ(logouts[0].value("state"), "退出");
    EXPECT_EQ(logouts[0].value("Submit"), "OK");
}

TEST_F(MainWindowTest, AFailedLogoutAsksAndNoKeepsTheWindowForAnotherTry) {
    MainWindow* window = openMainWindow();
    ASSERT_NE(window, nullptr);
    markLoggedIn("张三");
    // Sent as the web field of the logout; the second request below must carry "3", where an
    // unchosen site gives "0".
    app::memberState().siteIndex = 3;
    stand->setPageReply("/vpx/User.asp", gbk("退出成").bytes()); // six bytes: shorter than the success text

    desktop.answerMessageBoxes({MessageAnswer::No});
    // A false result means that the close was refused. The window and the login state must stay,
    // since the second try depends on both.
    EXPECT_FALSE(window->requestClose());
    EXPECT_TRUE(windowExists(window));
    EXPECT_TRUE(desktop.exits.empty());
    ASSERT_EQ(desktop.messageBoxes.size(), 1u);
    EXPECT_EQ(desktop.messageBoxes[0].text, gbk("退出用户失败，是否强行退出？"));
    EXPECT_EQ(desktop.messageBoxes[0].icon, MessageIcon::None);
    EXPECT_EQ(desktop.messageBoxes[0].buttons, MessageButtons::YesNo);
    EXPECT_FALSE(desktop.messageBoxes[0].title.has_value());
    EXPECT_EQ(app::memberState().loggedIn, 1);

    // An empty reply fails too; Yes ends without a logout.
    stand->setPageReply("/vpx/User.asp", "");
    desktop.answerMessageBoxes({MessageAnswer::Yes});
    window->requestClose();
    EXPECT_EQ(desktop.exits, std::vector<int>{0});
    const auto logouts = requestsFor("/vpx/User.asp");
    // One request for each close. Answering Yes adds none, as the member leaves without waiting
    // for the service.
    ASSERT_EQ(logouts.size(), 2u);
    EXPECT_EQ(logouts[1].value("web"), "3");
}

TEST_F(MainWindowTest, AHungLogoutEndsAtItsOwnShortTimeOutWithTheQuestion) {
    MainWindow* window = openMainWindow();
    ASSERT_NE(window, nullptr);
    markLoggedIn("张三");
    // Only the logout's own time-out can end it here: a worker's request would outwait the test.
    setHttpTimeouts({.whole = 10min, .blockingWhole = 200ms});
    stand->setFailure(devservice::FailureMode::Never, "/vpx/User.asp");

    desktop.answerMessageBoxes({MessageAnswer::No});
    // Returns only after the time-out has passed, so about 200 ms go by here and again at the
    // second close.
    EXPECT_FALSE(window->requestClose());
    ASSERT_EQ(desktop.messageBoxes.size(), 1u);
    EXPECT_EQ(desktop.messageBoxes[0].text, gbk("退出用户失败，是否强行退出？"));
    EXPECT_TRUE(windowExists(window));
    EXPECT_TRUE(desktop.exits.empty());

    desktop.answerMessageBoxes({MessageAnswer::Yes});
    window->requestClose();
    EXPECT_EQ(desktop.exits, std::vector<int>{0});
    // The service logs the request even though it never answers, so both tries are counted.
    EXPECT_EQ(requestsFor("/vpx/User.asp").size(), 2u);
}

// The tab fills the window's width and its height but for its top 29, the status bar's 20, 20 more and the
// toolbar's 28; each menu keeps 10 pixels right of it beside its left of 21 and fills the page below the page names.
void expectLaidOut(const MainWindow& window, int tabHeight, int menuWidth) {
    const AdvancedTab tab = window.control<AdvancedTab>(kCategoryTab);
    EXPECT_EQ(tab.width(), window.width());
    EXPECT_EQ(tab.height(), tabHeight);
    // The tab's place is measured in the window, but each menu's place in its page, which is why
    // the menus' top is 0.
    EXPECT_EQ(tab.left(), 0);
    EXPECT_EQ(tab.top(), 29);
    // The area left for a page is taken from the tab and not fixed as a number, because the height
    // of the page names depends on font and style.
    const Place page = tab.pageArea();
    EXPECT_LT(page.top + page.height, tabHeight) << "the page names and the frame take their share";
    for (const char* name : {kRollMenu1, kRollMenu2, kRollMenu3, kRollMenu4, kRollMenu5, kRollMenu6}) {
        const Control menu = window.control(name);
        EXPECT_EQ(menu.width(), menuWidth) << name;
        EXPECT_EQ(menu.height(), page.height) << name;
        EXPECT_EQ(menu.left(), 21) << name;
        EXPECT_EQ(menu.top(), 0) << name;
    }
}

TEST_F(MainWindowTest, TheCategoryTabAndEveryMenuFollowTheWindowsSize) {
    MainWindow* window = openMainWindow();
    ASSERT_NE(window, nullptr);
    struct Case {
        int width;
        int height;
        int tabHeight;
        int menuWidth;
    };
    // Height 500 less 29, 20, 20 and 28 gives 403, and 450 gives 353. Width 195 less 21 and 10
    // gives 164, and 300 gives 269. The second case changes only the width and the third only the
    // height, so each is seen to work alone.
    for (const Case& c : {Case{195, 500, 403, 164}, Case{300, 500, 403, 269}, Case{300, 450, 353, 269}}) {
        window->setWidth(c.width);
        window->setHeight(c.height);
        SCOPED_TRACE(c.width);
        expectLaidOut(*window, c.tabHeight, c.menuWidth);
    }
}

TEST_F(MainWindowTest, TheLayoutHoldsFromTheMomentTheWindowOpens) {
    MainWindow* window = openMainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->width(), 195);
    // No size is set first, so the layout must already have run during creation. A tab height of
    // 353 belongs to a window height of 450.
    expectLaidOut(*window, 353, 164);
}

// The part of the widget that shows: what its parents, up to its window, leave of it; in its own coordinates.
QRect shownPart(const QWidget& widget) {
    const QWidget* window = widget.window();
    const QPoint origin = widget.mapTo(window, QPoint(0, 0));
    QRect shown(origin, widget.size());
    for (const QWidget* parent = widget.parentWidget(); parent && parent != window; parent = parent->parentWidget())
        shown &= QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
    return (shown & window->rect()).translated(-origin);
}

// Where the scroll bar draws its lower arrow, in the bar's coordinates.
QRect lowerArrow(const QScrollBar& bar) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.subControls = QStyle::SC_All;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, &bar);
}

// The member's two ways down a page: the wheel over the menu, and the scroll bar's lower arrow, each until nothing
// moves any more.
void scrollToTheEndByWheel(RollMenuWidget& menu, QScrollBar& bar) {
    const QPointF over = QRectF(menu.rect()).center();
    // Starts at -1, which the bar cannot hold after being set to 0, so at least one step is made.
    // The loop ends as soon as a step leaves the value unchanged.
    for (int before = -1; before != bar.value();) {
        before = bar.value();
        // An angle of -120 is one notch of a usual wheel, turned towards the user, which scrolls
        // down.
        QWheelEvent wheel(over, menu.mapToGlobal(over), {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        // sendEvent() delivers the event before it returns, so the bar's value is up to date when
        // the loop tests it.
        QCoreApplication::sendEvent(&menu, &wheel);
    }
}

void scrollToTheEndByLowerArrow(QScrollBar& bar) {
    for (int before = -1; before != bar.value();) {
        before = bar.value();
        // The arrow's place is looked up for each click, so a bar that changes on the way is still
        // hit correctly.
        QTest::mouseClick(&bar, Qt::LeftButton, {}, lowerArrow(bar).center());
    }
}

TEST_F(MainWindowTest, TheLastProductOfEveryCategoryPageComesWholeIntoSightByTheWheelAndTheBar) {
    MainWindow* window = openMainWindow();
    ASSERT_NE(window, nullptr);
    markLoggedIn("张三");
    ASSERT_TRUE(loadSoftwareLists()); // five products in each category
    window->showLoggedInView();
    AdvancedTab tab = window->control<AdvancedTab>(kCategoryTab);
    // Indexed by page, not by menu number: the last three pages hold menus 5, 6 and 4.
    const char* const menuOfPage[] = {kRollMenu1, kRollMenu2, kRollMenu3, kRollMenu5, kRollMenu6, kRollMenu4};
    for (int page = 0; page < 6; ++page) {
        tab.setPage(page);
        auto* menu = qtWidgetAs<RollMenuWidget>(window->control(menuOfPage[page]));
        ASSERT_NE(menu, nullptr);
        SCOPED_TRACE(menuOfPage[page]);
        ASSERT_EQ(menu->itemCount(), 5);
        auto* bar = menu->findChild<QScrollBar*>();
        ASSERT_NE(bar, nullptr);
        // Taken once the page is the current one, in the menu's coordinates, like the item
        // rectangles compared with it below.
        const QRect shown = shownPart(*menu);
        // Serves as the full height of an item. Comparing the last item with it keeps a squeezed
        // one from passing as wholly visible.
        const int whole = menu->itemRect(0).height(); // the first item, at the top
        ASSERT_GT(whole, 0);
        ASSERT_FALSE(bar->isHidden()) << "five products take more room than the page: the bar shows";
        const QRect arrow = lowerArrow(*bar);
        // The arrow is found in the bar's coordinates and has to be moved into the menu's before
        // the comparison.
        EXPECT_TRUE(shown.contains(QRect(bar->mapTo(menu, arrow.topLeft()), arrow.size())))
            << "the lower arrow is cut off";
        for (const bool byWheel : {true, false}) {
            SCOPED_TRACE(byWheel ? "wheel" : "lower arrow");
            // Both ways must begin at the top; otherwise the second would start where the first
            // one ended and prove nothing.
            bar->setValue(0);
            if (byWheel)
                scrollToTheEndByWheel(*menu, *bar);
            else
                scrollToTheEndByLowerArrow(*bar);
            // Read after scrolling, because an item's rectangle moves with the scroll position.
            const QRect last = menu->itemRect(menu->itemCount() - 1);
            EXPECT_EQ(last.height(), whole);
            EXPECT_TRUE(shown.contains(last)) << "the last product shows only in part, or not at all";
        }
    }
}

TEST_F(MainWindowTest, AResizeWithoutTheCategoryTabLaysNothingOutAndGoesOn) {
    MainWindow* window = openMainWindow();
    ASSERT_NE(window, nullptr);
    // Deletes the widget behind the control, so the layout set off by the new height finds neither
    // tab nor menus. The window must still take the height and stay open.
    delete qtWidget(window->control(kCategoryTab)); // its menus go with it
    window->setHeight(500);
    EXPECT_TRUE(desktop.exits.empty());
    EXPECT_TRUE(windowExists(window));
    EXPECT_EQ(window->height(), 500);
}

TEST_F(MainWindowTest, ALogoutThatAnswersAfterTwoSecondsEndsWithoutTheQuestion) {
    setHttpTimeouts({}); // the program's own
    MainWindow* window = openMainWindow();
    ASSERT_NE(window, nullptr);
    markLoggedIn("张三");
    // The delay has to be set as well as the mode: the Slow failure for this page answers
    // properly, only two seconds late.
    stand->setSlowDelay(2s);
    stand->setFailure(devservice::FailureMode::Slow, "/vpx/User.asp");
    window->requestClose();
    // No question means that the blocking limit is longer than two seconds and that the late
    // answer is accepted as a success.
    EXPECT_TRUE(desktop.messageBoxes.empty());
    EXPECT_EQ(desktop.exits, std::vector<int>{0});
    EXPECT_EQ(requestsFor("/vpx/User.asp").size(), 1u);
}

} // namespace
} // namespace velmora::mainwindow
