#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/RollMenuControl.h"
#include "platform/ui/controls/ToolBarControl.h"
#include "tests/support/WindowTest.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

using testing::gbk;

constexpr ControlDesign kExtendedControls[] = {
    {.name = "工具条1",
     .kind = ControlKind::ToolBar,
     .place = {8, 8, 493, 28},
     .items = "-\n登陆用户|tb-login.png\n刷新|tb-refresh.png\n-\n退出|tb-exit.png"},
    {.name = "状态条1",
     .kind = ControlKind::StatusBar,
     .place = {0, 150, 157, 20},
     .items = "总数|30\n|50\n在线|30\n|-1"},
    {.name = "选择夹1", .kind = ControlKind::AdvancedTab, .place = {0, 29, 184, 120}, .items = "一\n二"},
    {.name = "菜单1",
     .kind = ControlKind::RollMenu,
     .parent = "选择夹1",
     .page = 1,
     .place = {21, 0, 124, 100},
     .items = "[系统程序]\n记事本\n邮件箱\n[自定义栏]"},
    {.name = "链接1", .kind = ControlKind::HyperlinkLabel, .place = {0, 0, 16, 24}, .visible = false},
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
    Control menu = window->control("菜单1");
    auto* rollMenu = menu.as<RollMenuControl>();
    ASSERT_NE(rollMenu, nullptr);
    EXPECT_EQ(rollMenu->groupCount(), 2);
    EXPECT_EQ(rollMenu->groupName(0), gbk("系统程序"));
    EXPECT_EQ(menu.rollMenuItemCount(), 2);
    EXPECT_EQ(menu.rollMenuClickedItem(), -1);

    menu.rollMenuRemoveItems(-1);
    EXPECT_EQ(menu.rollMenuItemCount(), 0);
    menu.rollMenuAddItem(gbk("英语"), 0, 1, 1, 1001);
    menu.rollMenuAddItem(gbk("数学"), 0, 1, 1, -3);
    ASSERT_EQ(menu.rollMenuItemCount(), 2);
    EXPECT_EQ(menu.rollMenuItemCaption(1), gbk("数学"));

    window->control("选择夹1").setVisible(true);
    window->control("选择夹1").setSelection(1);
    QTest::mouseClick(rollMenu->itemWidget(1), Qt::LeftButton);
    EXPECT_EQ(menu.rollMenuClickedItem(), 1);
    EXPECT_EQ(menu.rollMenuItemValue(menu.rollMenuClickedItem()), -3);
    ASSERT_EQ(window->itemClicks.size(), 1u);
    EXPECT_EQ(window->itemClicks[0].a, 1);

    // Removing every item forgets the click.
    menu.rollMenuRemoveItems(-1);
    EXPECT_EQ(menu.rollMenuClickedItem(), -1);
    EXPECT_EQ(menu.rollMenuItemValue(0), 0);
}

TEST_F(ExtendedControlsTest, BarsDockAtTheEdgesAndKeepTheirPartsAndTips) {
    auto* window = loadWindow<ExtendedProbe>();
    const Control toolBar = window->control("工具条1");
    const Control statusBar = window->control("状态条1");
    const QWidget* client = toolBar.widget()->parentWidget();
    EXPECT_EQ(toolBar.top(), 0);
    EXPECT_EQ(toolBar.width(), client->width());
    EXPECT_EQ(toolBar.height(), 28);
    EXPECT_EQ(statusBar.top() + statusBar.height(), client->height());
    EXPECT_EQ(statusBar.width(), client->width());

    window->setHeight(300);
    EXPECT_EQ(statusBar.top() + statusBar.height(), client->height());

    EXPECT_EQ(toolBar.toolBarButtonTip(0), Text());
    EXPECT_EQ(toolBar.toolBarButtonTip(2), gbk("刷新"));
    EXPECT_EQ(toolBar.toolBarButtonTip(4), gbk("退出"));
    EXPECT_EQ(toolBar.toolBarButtonTip(9), Text());
    toolBar.as<ToolBarControl>()->buttonAction(2)->trigger();
    EXPECT_EQ(window->toolBarClicks, std::vector<int>{2});

    Control status = statusBar;
    EXPECT_EQ(status.statusBarPartText(0), gbk("总数"));
    EXPECT_EQ(status.statusBarPartText(2), gbk("在线"));
    status.setStatusBarPartText(3, "57");
    EXPECT_EQ(status.statusBarPartText(3), Text("57"));
    EXPECT_EQ(status.statusBarPartText(1), Text());
}

TEST_F(ExtendedControlsTest, AdvancedTabHidesItsHeadersAndHyperlinkKeepsItsAddress) {
    auto* window = loadWindow<ExtendedProbe>();
    Control tab = window->control("选择夹1");
    EXPECT_TRUE(tab.tabHeadersShown());
    tab.setTabHeadersShown(false);
    EXPECT_FALSE(tab.tabHeadersShown());
    tab.setSelection(1);
    EXPECT_EQ(tab.selection(), 1);

    Control link = window->control("链接1");
    link.setLinkAddress("http://127.0.0.1/shop_view.asp?id=3");
    EXPECT_EQ(link.linkAddress(), Text("http://127.0.0.1/shop_view.asp?id=3"));
}

} // namespace
} // namespace velmora::platform
