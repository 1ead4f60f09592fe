/*
 * Tests the roll menu through its handle, which holds the items and the last click, and through
 * its Qt widget, which tells where items and headers are drawn. Real mouse and key events are sent
 * to the widget, and the window records the item index from each click event of either menu. The
 * tests cover scrolling through thousands of items, group headers that open and close, and the
 * keyboard. A rectangle is empty while its item is out of sight, so an item must be scrolled to or
 * its group opened before a click.
 */
#include "platform/ui/controls/RollMenu.h"
#include "platform/ui/QtAccess.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/RollMenuWidget.h"
#include "tests/support/RollMenuLook.h"
#include "tests/support/WindowTest.h"

#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace velmora::platform {
namespace {

using testing::expectNoItemUnderAHeader;
using testing::gbk;
using testing::shownHeaders;

constexpr ControlDesign kMenus[] = {
    {.name = "菜单1", .kind = RollMenu::kType, .place = {0, 0, 124, 200}},
    {.name = "菜单2",
     .kind = RollMenu::kType,
     .place = {130, 0, 124, 200},
     .items = "[系统程序]\n网络小游戏\n白手起家\n网络五子棋\n打牌\n求购信息\n[自定义栏]"},
};

class MenuProbe : public Window {
public:
    MenuProbe()
        : Window(WindowDesign{.caption = "探针", .width = 260, .height = 210, .controls = kMenus}) {
        on("菜单1", Event::ItemClicked, &MenuProbe::onItemClicked);
        on("菜单2", Event::ItemClicked, &MenuProbe::onItemClicked);
    }

    std::vector<int> clicks;

private:
    void onItemClicked(const EventArgs& args) { clicks.push_back(args.a); }
};

class RollMenuTest : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window = loadWindow<MenuProbe>();
        window->setVisible(true);
    }
    RollMenuWidget* menuWidget(const char* name) const { return qtWidgetAs<RollMenuWidget>(window->control(name)); }

    MenuProbe* window = nullptr;
};

TEST_F(RollMenuTest, ThousandsOfItemsAreDataNotWidgetsAndEachCanBeScrolledToAndClicked) {
    RollMenu menu = window->control<RollMenu>("菜单1");
    RollMenuWidget* widget = menuWidget("菜单1");
    // Counted before any item is added, so that an equal count afterwards proves that the items
    // created no child widgets.
    const auto childWidgets = widget->findChildren<QWidget*>().size();
    constexpr int kItems = 5000;
    for (int i = 0; i < kItems; ++i)
        menu.addItem(Text("p") + Text(std::to_string(i)), 0, 1, 1, 10 * i);
    EXPECT_EQ(widget->findChildren<QWidget*>().size(), childWidgets);
    ASSERT_EQ(menu.itemCount(), kItems);

    for (const int item : {0, 1, kItems / 2, kItems - 1}) {
        // The menu is only 200 pixels high, so an item far down has an empty rectangle until it is
        // scrolled into view.
        widget->showItem(item);
        const QRect rect = widget->itemRect(item);
        ASSERT_FALSE(rect.isEmpty()) << item;
        QTest::mouseClick(widget, Qt::LeftButton, {}, rect.center());
        EXPECT_EQ(menu.clickedItem(), item);
        // Values are ten times the index, so item 4999 must give 49990; a mix-up of index and
        // value would show.
        EXPECT_EQ(menu.itemValue(menu.clickedItem()), 10 * item);
    }
    EXPECT_EQ(window->clicks, (std::vector<int>{0, 1, kItems / 2, kItems - 1}));
    // An item scrolled out of sight takes no click of its own.
    EXPECT_TRUE(widget->itemRect(0).isEmpty());
}

TEST_F(RollMenuTest, AGroupHeaderShowsOnlyOverItemsAndNeverCoversOne) {
    RollMenu menu = window->control<RollMenu>("菜单2");
    RollMenuWidget& widget = *menuWidget("菜单2");
    // The design's empty group shows no header; the one with items shows its own, and all five items show whole.
    EXPECT_EQ(shownHeaders(widget), std::vector<Text>{gbk("系统程序")});
    expectNoItemUnderAHeader(widget);

    // Only the items go. The two groups keep their names from the design, and the headers return
    // with those names once items are added below.
    menu.removeItems(-1);
    EXPECT_TRUE(shownHeaders(widget).empty());

    // Both groups with items: the closed one's header waits below the open one's items, and rolls it open.
    menu.addItem(gbk("产品甲"), 0, 1, 1, 1);
    // The second argument is the group. Item indices run on across groups, so this is item 1
    // although it is the first in its group.
    menu.addItem(gbk("产品乙"), 1, 1, 1, 2);
    EXPECT_EQ(shownHeaders(widget), (std::vector<Text>{gbk("系统程序"), gbk("自定义栏")}));
    EXPECT_GT(widget.headerRect(1).top(), widget.itemRect(0).bottom());
    EXPECT_TRUE(widget.itemRect(1).isEmpty());
    QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.headerRect(1).center());
    EXPECT_EQ(widget.openGroup(), 1);
    EXPECT_TRUE(widget.itemRect(0).isEmpty());
    EXPECT_LT(widget.headerRect(1).bottom(), widget.itemRect(1).top());
    QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.itemRect(1).center());
    // A single entry shows that the click on the header opened the group without being reported as
    // an item click.
    EXPECT_EQ(window->clicks, std::vector<int>{1});
    expectNoItemUnderAHeader(widget);
}

TEST_F(RollMenuTest, TheKeyboardMovesThroughTheItemsAndClicksOne) {
    RollMenu menu = window->control<RollMenu>("菜单2");
    RollMenuWidget* widget = menuWidget("菜单2");
    widget->setFocus();
    // No item is current at first, so the first Down goes to item 0 and the second to item 1,
    // which Space clicks. End then jumps to item 4, the last of the five, and Return clicks it.
    QTest::keyClick(widget, Qt::Key_Down);
    QTest::keyClick(widget, Qt::Key_Down);
    QTest::keyClick(widget, Qt::Key_Space);
    QTest::keyClick(widget, Qt::Key_End);
    QTest::keyClick(widget, Qt::Key_Return);
    EXPECT_EQ(window->clicks, (std::vector<int>{1, 4}));
    EXPECT_EQ(menu.clickedItem(), 4);
}

} // namespace
} // namespace velmora::platform
