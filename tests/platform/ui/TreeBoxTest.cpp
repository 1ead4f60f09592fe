/*
 * Drives a tree control inside a loaded window and checks how items are numbered, opened, selected
 * and deleted. The fixture holds two views of the same tree: the control handle, which speaks in
 * item indexes, and the Qt widget beneath it, which takes key presses and tells whether a node is
 * open. The window's handlers log expanding and selection events in one list, so a test can
 * compare the whole sequence. An index is good only until an item is added or deleted above it.
 */
#include "platform/ui/controls/TreeBox.h"
#include "platform/ui/QtAccess.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/TreeBoxWidget.h"
#include "tests/support/WindowTest.h"

#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velmora::platform {
namespace {

using testing::gbk;

constexpr char kTree[] = "树1";
constexpr ControlDesign kTreeControls[] = {
    {.name = kTree, .kind = TreeBox::kType, .place = {5, 5, 160, 200}},
};

struct Raised {
    Event event;
    int index;
    bool operator==(const Raised&) const = default;
};

class TreeWindow : public Window {
public:
    TreeWindow()
        : Window(WindowDesign{.caption = "树", .width = 180, .height = 240, .controls = kTreeControls}) {
        on(kTree, Event::ItemExpanding, &TreeWindow::onExpanding);
        on(kTree, Event::SelectionChanged, &TreeWindow::onSelected);
    }

    // Both handlers append here, so the order across the two kinds of event is kept, not just
    // their number.
    std::vector<Raised> raised;
    // Runs inside the expanding handler.
    std::function<void(int node)> whileExpanding;

private:
    void onExpanding(const EventArgs& args) {
        // Logged before the callback runs, so an event raised from inside the callback would come
        // after this one.
        raised.push_back({Event::ItemExpanding, args.a});
        if (whileExpanding)
            whileExpanding(args.a);
    }
    void onSelected(const EventArgs& args) { raised.push_back({Event::SelectionChanged, args.a}); }
};

class TreeBoxTest : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window = loadWindow<TreeWindow>();
        ASSERT_NE(window, nullptr);
        tree = window->control<TreeBox>(kTree);
        widget = qtWidgetAs<TreeBoxWidget>(tree);
        ASSERT_NE(widget, nullptr);
    }

    // Texts in display order, with each item's parent index.
    std::vector<std::pair<std::string, int>> items() const {
        std::vector<std::pair<std::string, int>> shown;
        for (int i = 0; i < tree.itemCount(); ++i)
            shown.emplace_back(tree.itemText(i).toUtf8(), tree.parentIndex(i));
        return shown;
    }
    bool expanded(int index) const { return widget->treeItem(index)->isExpanded(); }
    void key(Qt::Key key) { QTest::keyClick(widget, key); }

    TreeWindow* window = nullptr;
    TreeBox tree;
    TreeBoxWidget* widget = nullptr;
};

TEST_F(TreeBoxTest, ItemsAreNumberedInDisplayOrderAndEachComesAfterItsParentsChildren) {
    EXPECT_EQ(tree.addItem(TreeBox::kNoItem, gbk("甲"), 1), 0);
    EXPECT_EQ(tree.addItem(TreeBox::kNoItem, gbk("乙")), 1);
    EXPECT_EQ(tree.addItem(0, gbk("甲一"), 11), 1);
    EXPECT_EQ(tree.addItem(0, gbk("甲二"), 12), 2);
    // Index 3 is 乙 by now, since 甲一 and 甲二 went in before it. Its first child therefore lands at
    // 4.
    EXPECT_EQ(tree.addItem(3, gbk("乙一"), 21), 4);
    // 甲一一 goes in right after its parent at 1, which pushes 甲二 to 3, 乙 to 4 and 乙一 to 5.
    EXPECT_EQ(tree.addItem(1, gbk("甲一一"), 111), 2);
    EXPECT_EQ(tree.addItem(42, gbk("丙"), -5), 6); // no item's index: a top-level item

    const std::vector<std::pair<std::string, int>> expected = {{"甲", -1}, {"甲一", 0}, {"甲一一", 1}, {"甲二", 0},
                                                               {"乙", -1}, {"乙一", 4}, {"丙", -1}};
    EXPECT_EQ(items(), expected);
    const std::vector<int> values = {1, 11, 111, 12, TreeBox::kDefaultValue, 21, -5};
    for (int i = 0; i < tree.itemCount(); ++i)
        EXPECT_EQ(tree.itemValue(i), values[static_cast<std::size_t>(i)]) << i;
    for (const int outside : {-1, 7, 100}) {
        EXPECT_EQ(tree.parentIndex(outside), TreeBox::kNoItem);
        EXPECT_EQ(tree.itemText(outside), Text());
        EXPECT_EQ(tree.itemValue(outside), 0);
    }

    // Takes 甲一 and 甲一一, leaving five of the seven items. Index 9 then names no item, and that call
    // changes nothing.
    tree.deleteItem(1); // goes with its child
    tree.deleteItem(9);
    const std::vector<std::pair<std::string, int>> after = {
        {"甲", -1}, {"甲二", 0}, {"乙", -1}, {"乙一", 2}, {"丙", -1}};
    EXPECT_EQ(items(), after);
    EXPECT_EQ(tree.addItem(0, gbk("甲三"), 13), 2);
    EXPECT_EQ(tree.parentIndex(3), TreeBox::kNoItem);
    EXPECT_EQ(widget->images().size(), std::size_t{TreeBoxWidget::kImageCount});
}

TEST_F(TreeBoxTest, TheKeyboardMovesThroughTheTreeAndANodeOpensOnlyAfterItsExpandingHandler) {
    // The inner call returns the new node's index, which the outer call uses as the parent. The
    // placeholder child gives the node something to open. The result is 甲 0, its placeholder 1, 乙
    // 2, its placeholder 3.
    for (const char* node : {"甲", "乙"})
        tree.addItem(tree.addItem(TreeBox::kNoItem, gbk(node)), "...", -100);
    std::vector<bool> openWhileHandled;
    window->whileExpanding = [&](int node) {
        openWhileHandled.push_back(expanded(node));
        // The first child always follows its node directly, so node + 1 is the placeholder. One
        // child out and two in moves 乙 from 2 to 3, which is why the second expanding event
        // carries 3.
        tree.deleteItem(node + 1);
        tree.addItem(node, gbk(node == 0 ? "甲一" : "乙一"), 1);
        tree.addItem(node, gbk(node == 0 ? "甲二" : "乙二"), 2);
    };

    key(Qt::Key_Down);  // the first node
    key(Qt::Key_Right); // opens it
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Down); // the second node
    key(Qt::Key_Right);
    key(Qt::Key_Down); // its first child

    const std::vector<Raised> expected = {{Event::SelectionChanged, 0}, {Event::ItemExpanding, 0},
                                          {Event::SelectionChanged, 1}, {Event::SelectionChanged, 2},
                                          {Event::SelectionChanged, 3}, {Event::ItemExpanding, 3},
                                          {Event::SelectionChanged, 4}};
    EXPECT_EQ(window->raised, expected);
    EXPECT_EQ(openWhileHandled, (std::vector<bool>{false, false}));
    EXPECT_TRUE(expanded(0));
    EXPECT_TRUE(expanded(3));
    EXPECT_EQ(tree.currentItem(), 4);
    EXPECT_EQ(tree.itemText(4), gbk("乙一"));

    // The program's own changes move the current item without raising the event.
    window->raised.clear();
    // Deletes the current item 乙一 first, then 乙 with its remaining child, so the current item has
    // to move each time.
    tree.deleteItem(4);
    tree.deleteItem(3);
    EXPECT_TRUE(window->raised.empty());
}

TEST_F(TreeBoxTest, NoOtherNodeOpensWhileAnExpandingHandlerRunsAndADeletedNodeStaysShut) {
    for (const char* node : {"甲", "乙"})
        tree.addItem(tree.addItem(TreeBox::kNoItem, gbk(node)), "...", -100);
    window->whileExpanding = [&](int node) {
        // Tries to open 乙, at index 2, while 甲 is still being expanded.
        if (node == 0)
            widget->expandItem(widget->treeItem(2));
        else
            tree.deleteItem(node);
    };

    widget->expandItem(widget->treeItem(0));
    // The nested request neither raised an event nor opened 乙, yet 甲 itself still opened.
    EXPECT_EQ(window->raised, (std::vector<Raised>{{Event::ItemExpanding, 0}}));
    EXPECT_TRUE(expanded(0));
    EXPECT_FALSE(expanded(2));

    // This time the handler deletes 乙 and its placeholder in the middle of the expansion. Of four
    // items, 甲 and its placeholder remain.
    widget->expandItem(widget->treeItem(2));
    EXPECT_EQ(window->raised.back(), (Raised{Event::ItemExpanding, 2}));
    EXPECT_EQ(tree.itemCount(), 2);
}

} // namespace
} // namespace velmora::platform
