/*
 * Tests the tool bar, status bar, paged tab, roll menu and hyperlink together in one window built
 * from a single design table. The items of each control come from one string with a line per item,
 * and the tests check that names, tips, page areas and docked edges follow from it. Clicks go
 * through Qt's own widgets, and the window's two handlers record what the events carry. Each test
 * loads a window of its own, so changes made in one do not reach the next.
 */
#include "platform/ui/QtAccess.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/AdvancedTab.h"
#include "platform/ui/controls/Hyperlink.h"
#include "platform/ui/controls/RollMenu.h"
#include "platform/ui/controls/RollMenuWidget.h"
#include "platform/ui/controls/StatusBar.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/controls/ToolBarWidget.h"
#include "tests/support/WindowTest.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

using testing::gbk;

// Every line of a tool bar's or status bar's items takes an index, including a "-" line and a part
// without text. In the roll menu a line in brackets opens a group, and the lines after it are that
// group's items, so this menu has two groups and two items, the second group being empty.
constexpr ControlDesign kExtendedControls[] = {
    {.name = "工具条1",
     .kind = ToolBar::kType,
     .place = {8, 8, 493, 28},
     .items = "-\n登陆用户|tb-login.png\n刷新|tb-refresh.png\n-\n退出|tb-exit.png"},
    {.name = "状态条1", .kind = StatusBar::kType, .place = {0, 150, 157, 20}, .items = "总数|30\n|50\n在线|30\n|-1"},
    {.name = "选择夹1", .kind = AdvancedTab::kType, .place = {0, 29, 184, 120}, .items = "一\n二"},
    {.name = "菜单1",
     .kind = RollMenu::kType,
     .parent = "选择夹1",
     .page = 1,
     .place = {21, 0, 124, 100},
     .items = "[系统程序]\n记事本\n邮件箱\n[自定义栏]"},
    {.name = "链接1", .kind = Hyperlink::kType, .place = {0, 0, 16, 24}, .visible = false},
};

class ExtendedProbe : public Window {
public:
    ExtendedProbe()
        : Window(WindowDesign{.caption = "探针", .width = 300, .height = 220, .controls = kExtendedControls}) {
        on("菜单1", Event::ItemClicked, &ExtendedProbe::onItemClicked);
        on("工具条1", Event::Clicked, &ExtendedProbe::onToolBarClicked);
    }

    std::vector<EventArgs> itemClicks;
    std::vector<int> toolBarClicks;

private:
    void onItemClicked(const EventArgs& args) { itemClicks.push_back(args); }
    void onToolBarClicked(const EventArgs& args) { toolBarClicks.push_back(args.a); }
};

using ExtendedControlsTest = testing::WindowTest;

TEST_F(ExtendedControlsTest, RollMenuKeepsItemsWithValuesAndReportsTheClickedOne) {
    auto* window = loadWindow<ExtendedProbe>();
    RollMenu menu = window->control<RollMenu>("菜单1");
    EXPECT_EQ(menu.groupCount(), 2);
    EXPECT_EQ(menu.groupName(0), gbk("系统程序"));
    EXPECT_EQ(menu.itemCount(), 2);
    EXPECT_EQ(menu.clickedItem(), -1);

    // Passing -1 removes the items of every group.
    menu.removeItems(-1);
    EXPECT_EQ(menu.itemCount(), 0);
    menu.addItem(gbk("英语"), 0, 1, 1, 1001);
    // The last argument is the item's value, which is independent of its index: item 1 carries -3.
    // A negative value must come back unchanged.
    menu.addItem(gbk("数学"), 0, 1, 1, -3);
    ASSERT_EQ(menu.itemCount(), 2);
    EXPECT_EQ(menu.itemCaption(1), gbk("数学"));

    // The menu lies on page 1 of the tab, so that page has to be in front before the menu can be
    // measured and clicked.
    window->control("选择夹1").setVisible(true);
    window->control<AdvancedTab>("选择夹1").setPage(1);
    auto* rollMenu = qtWidgetAs<RollMenuWidget>(menu);
    ASSERT_NE(rollMenu, nullptr);
    QTest::mouseClick(rollMenu, Qt::LeftButton, {}, rollMenu->itemRect(1).center());
    EXPECT_EQ(menu.clickedItem(), 1);
    EXPECT_EQ(menu.itemValue(menu.clickedItem()), -3);
    ASSERT_EQ(window->itemClicks.size(), 1u);
    EXPECT_EQ(window->itemClicks[0].a, 1);

    // Removing every item forgets the click.
    menu.removeItems(-1);
    EXPECT_EQ(menu.clickedItem(), -1);
    // With no items left, index 0 is out of range and its value reads as 0.
    EXPECT_EQ(menu.itemValue(0), 0);
}

TEST_F(ExtendedControlsTest, BarsDockAtTheEdgesAndKeepTheirPartsAndTips) {
    auto* window = loadWindow<ExtendedProbe>();
    const ToolBar toolBar = window->control<ToolBar>("工具条1");
    StatusBar statusBar = window->control<StatusBar>("状态条1");
    const QWidget* client = qtWidget(toolBar)->parentWidget();
    // The design puts the bar at 8, 8 with a width of 493. Docking overrides that and keeps only
    // the designed height of 28.
    EXPECT_EQ(toolBar.top(), 0);
    EXPECT_EQ(toolBar.width(), client->width());
    EXPECT_EQ(toolBar.height(), 28);
    EXPECT_EQ(statusBar.top() + statusBar.height(), client->height());
    EXPECT_EQ(statusBar.left(), 0);
    EXPECT_EQ(statusBar.width(), 157); // its own width, not the window's

    window->setHeight(300);
    window->setWidth(400);
    // The bar must follow the bottom edge when the window changes size, and must not stretch with
    // it.
    EXPECT_EQ(statusBar.top() + statusBar.height(), client->height());
    EXPECT_EQ(statusBar.width(), 157);

    // Index 0 is a "-" line and has no tip. Because such lines are counted, the three buttons have
    // the indices 1, 2 and 4; index 9 is past the end and gives an empty text.
    EXPECT_EQ(toolBar.buttonTip(0), Text());
    EXPECT_EQ(toolBar.buttonTip(2), gbk("刷新"));
    EXPECT_EQ(toolBar.buttonTip(4), gbk("退出"));
    EXPECT_EQ(toolBar.buttonTip(9), Text());
    qtWidgetAs<ToolBarWidget>(toolBar)->buttonAction(2)->trigger();
    // The event reports the same index as buttonTip, with the "-" line counted, and not the
    // button's place among the buttons.
    EXPECT_EQ(window->toolBarClicks, std::vector<int>{2});

    EXPECT_EQ(statusBar.partText(0), gbk("总数"));
    EXPECT_EQ(statusBar.partText(2), gbk("在线"));
    statusBar.setPartText(3, "57");
    EXPECT_EQ(statusBar.partText(3), Text("57"));
    EXPECT_EQ(statusBar.partText(1), Text());
}

TEST_F(ExtendedControlsTest, AdvancedTabHidesItsHeadersAndHyperlinkKeepsItsAddress) {
    auto* window = loadWindow<ExtendedProbe>();
    AdvancedTab tab = window->control<AdvancedTab>("选择夹1");
    EXPECT_TRUE(tab.headersShown());
    tab.setHeadersShown(false);
    EXPECT_FALSE(tab.headersShown());
    tab.setPage(1);
    EXPECT_EQ(tab.page(), 1);

    Hyperlink link = window->control<Hyperlink>("链接1");
    link.setAddress("http://127.0.0.1/shop_view.asp?id=3");
    EXPECT_EQ(link.address(), Text("http://127.0.0.1/shop_view.asp?id=3"));
}

TEST_F(ExtendedControlsTest, TheAdvancedTabTellsWhereItsPagesShowBeforeItShowsThem) {
    auto* window = loadWindow<ExtendedProbe>();
    AdvancedTab tab = window->control<AdvancedTab>("选择夹1");
    const QWidget* tabWidget = qtWidget(tab);
    // The menu was designed onto page 1, so its parent widget is that page, the one whose real
    // position is compared below.
    const QWidget* page = qtWidget(window->control("菜单1"))->parentWidget();
    tab.setPage(1);
    std::vector<Place> areas;
    for (const int width : {184, 40}) { // the names in one row, then in two
        // The tab is hidden while its width changes and the area is asked for, so pageArea has to
        // work out the new layout without Qt having shown it. Showing the tab afterwards gives the
        // real page to compare with.
        tab.setVisible(false);
        tab.setWidth(width);
        const Place area = tab.pageArea();
        tab.setVisible(true);
        EXPECT_EQ(QRect(area.left, area.top, area.width, area.height),
                  QRect(page->mapTo(tabWidget, QPoint(0, 0)), page->size()))
            << width;
        areas.push_back(area);
    }
    EXPECT_GT(areas[0].top, 0);
    // At a width of 40 the second row of names pushes the page down and takes its height from it,
    // as the tab's own height stays the same.
    EXPECT_GT(areas[1].top, areas[0].top);
    EXPECT_LT(areas[1].height, areas[0].height);
}

} // namespace
} // namespace velmora::platform
