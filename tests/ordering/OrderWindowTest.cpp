/*
 * Drives the order window through its real widgets: category nodes are built from the catalogue,
 * expanding a node lists its products, and selecting a product fills the boxes and starts a
 * detached picture fetch. The catalogue has to be in place before the window opens, since the
 * nodes are built then. Tests wait for detached requests to end before checking that something did
 * not happen. The helpers at the top keep a message posting itself again, which lets a test count
 * message rounds or close the window in the middle of a handler's loop.
 */
#include "ordering/OrderWindow.h"
#include "ordering/OrderWindowState.h"
#include "ordering/PaymentWindow.h"
#include "platform/net/UiThread.h"
#include "platform/ui/QtAccess.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/PictureBoxWidget.h"
#include "platform/ui/controls/TreeBox.h"
#include "platform/ui/controls/TreeBoxWidget.h"
#include "tests/ordering/OrderingFixture.h"
#include "tests/support/PngBytes.h"

#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>
#include <memory>
#include <string>

namespace velmora::ordering {
namespace {

using namespace OrderControls;
using platform::TreeBox;
using platform::TreeBoxWidget;

// A picture's file bytes.
std::string pictureBytes(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so it is filled before it is encoded.
    image.fill(Qt::darkCyan);
    return testing::pngBytes(image);
}

// Runs `step` from a message of its own each time the user-interface thread handles its messages, until it answers
// false or the returned holder goes.
std::shared_ptr<void> repeatWhileHandlingMessages(std::function<bool()> step) {
    // The task refers to itself by a weak pointer, as a strong one would form a cycle and never be
    // freed. Once the caller's holder goes, a message still queued fails to lock and does nothing.
    auto task = std::make_shared<std::function<void()>>();
    *task = [step = std::move(step), next = std::weak_ptr(task)] {
        // The lock is tried before the step, because the step may refer to locals that ended with
        // the holder.
        if (const auto again = next.lock(); again && step())
            platform::postToUiThread(*again);
    };
    platform::postToUiThread(*task);
    return task;
}

// How often the user-interface thread handles its messages while `work` runs.
int messageRoundsDuring(const std::function<void()>& work) {
    // Declared before the holder, so the holder is destroyed first and no late message can write
    // to a dead counter. Work that handles no messages gives 0.
    int rounds = 0;
    const auto counting = repeatWhileHandlingMessages([&rounds] {
        ++rounds;
        return true;
    });
    work();
    return rounds;
}

TreeBox treeOf(const OrderWindow& window) {
    return window.control<TreeBox>(kProductTree);
}

// Closes the order window from a message handled as soon as `ready` holds for it.
std::shared_ptr<void> closeWhen(std::function<bool(const OrderWindow&)> ready) {
    return repeatWhileHandlingMessages([ready = std::move(ready)] {
        // The window is looked up anew in each round, as it may not exist yet or may be gone.
        // Answering false after the click makes this a single close.
        auto* window = platform::findWindow<OrderWindow>();
        if (!window || !ready(*window))
            return true;
        window->control(kCloseButton).click();
        return false;
    });
}

class OrderWindowTest : public OrderingFixture {
protected:
    OrderWindow* open() {
        // Null when the window is closed while it loads, which the large catalogue test brings
        // about.
        window = platform::loadWindow<OrderWindow>();
        return window;
    }
    TreeBox tree() const { return treeOf(*window); }
    TreeBoxWidget* treeWidget() const { return platform::qtWidgetAs<TreeBoxWidget>(tree()); }
    // The tree's items in display order: text and value.
    std::vector<std::pair<std::string, int>> items() const {
        std::vector<std::pair<std::string, int>> shown;
        for (int i = 0; i < tree().itemCount(); ++i)
            shown.emplace_back(tree().itemText(i).toUtf8(), tree().itemValue(i));
        return shown;
    }
    // Opens the node, shut first if it is open.
    void expand(int index) const {
        // The products are listed by the expansion itself, so an open node has to be shut before
        // expanding it can list them again.
        treeWidget()->collapseItem(treeWidget()->treeItem(index));
        treeWidget()->expandItem(treeWidget()->treeItem(index));
    }
    // What the user's click on the item does.
    void select(int index) const { treeWidget()->setCurrentItem(treeWidget()->treeItem(index)); }
    std::string box(const char* name) const { return window->control(name).text().toUtf8(); }
    // Without a picture this is QSize(), which is -1 by -1 and so differs from the size of a real
    // picture.
    QSize pictureSize() const {
        const auto* picture = platform::qtWidgetAs<platform::PictureBoxWidget>(window->control(kPicture));
        return picture && picture->hasPicture() ? picture->pixmap().size() : QSize();
    }
    std::size_t requestsFor(const std::string& page) const { return stand.requestsFor(page).size(); }

    OrderWindow* window = nullptr;
};

// Category nodes report the tree's default value, which tells them from products and placeholders
// in the expected lists.
constexpr int kNode = TreeBox::kDefaultValue;
constexpr int kPlaceholder = kPlaceholderValue;

TEST_F(OrderWindowTest, TheWindowTakesTheSkinColourForItselfItsFrameAndItsSevenLabels) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->backColor(), kSkinBack);
    EXPECT_EQ(window->control(kProductFrame).backColor(), kSkinBack);
    const char* captions[] = {"产品编号", "产品名称", "产品类型", "产品价格", "产品时间", "产品介绍", "下载地址"};
    for (int tag = 1; tag <= 7; ++tag) {
        const platform::Control label = window->controlByTag(tag);
        EXPECT_EQ(label.text(), gbk(captions[tag - 1])) << tag;
        EXPECT_EQ(label.backColor(), kSkinBack) << tag;
    }
    for (const char* name : {kProductNumber, kProductName, kProductType, kProductPrice, kProductTime, kDownloadAddress})
        EXPECT_TRUE(platform::qtWidgetAs<QLineEdit>(window->control(name))->isReadOnly()) << name;
    EXPECT_TRUE(platform::qtWidgetAs<QPlainTextEdit>(window->control(kDescription))->isReadOnly());
    EXPECT_EQ(treeWidget()->images().size(), std::size_t{11});
}

TEST_F(OrderWindowTest, EachCategoryGetsOneNodeWhereItFirstOccursWithAPlaceholderChild) {
    const struct {
        std::vector<const char*> categories;
        std::vector<std::pair<std::string, int>> tree;
    } cases[] = {
        {{"学习", "商业", "学习", "交流"},
         {{"学习", kNode},
          {"...", kPlaceholder},
          {"商业", kNode},
          {"...", kPlaceholder},
          {"交流", kNode},
          {"...", kPlaceholder}}},
        {{"", "学习"}, {{"", kNode}, {"...", kPlaceholder}, {"学习", kNode}, {"...", kPlaceholder}}},
        // "..." equals the placeholder of any earlier node.
        {{"...", "学习", "..."}, {{"...", kNode}, {"...", kPlaceholder}, {"学习", kNode}, {"...", kPlaceholder}}},
        {{"学习", "..."}, {{"学习", kNode}, {"...", kPlaceholder}}},
        {{}, {}},
    };
    // In the third case the leading "..." becomes a node because no item has that text yet. In the
    // fourth it comes after 学习, whose placeholder already matches, so it gets no node.
    for (const auto& c : cases) {
        std::vector<app::CatalogEntry> entries;
        for (const char* category : c.categories)
            entries.push_back(product(static_cast<int>(entries.size()) + 1, category, "产品"));
        setCatalogue(entries);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(items(), c.tree) << c.categories.size();
        platform::destroyWindow(window);
    }
}

TEST_F(OrderWindowTest, ExpandingListsTheCategorysNamedProductsAnewEachTime) {
    setCatalogue({product(101, "学习", "甲"), product(102, "学习", ""), product(201, "商业", "丙"),
                  product(103, "学习", "乙"), product(301, "游戏", "")});
    ASSERT_NE(open(), nullptr);
    const std::vector<std::pair<std::string, int>> studyOpen = {
        {"学习", kNode},       {"甲", 101},     {"乙", 103},          {"商业", kNode},
        {"...", kPlaceholder}, {"游戏", kNode}, {"...", kPlaceholder}};
    // Product 102 has no name and is left out, so the open node shows 101 and 103.
    expand(0);
    EXPECT_EQ(items(), studyOpen);
    expand(0);
    EXPECT_EQ(items(), studyOpen);

    // A category whose products have no names ends up empty.
    expand(5);
    EXPECT_EQ(tree().itemCount(), 6);
    EXPECT_EQ(tree().parentIndex(5), TreeBox::kNoItem);

    // A refreshed catalogue shows in the next expansion; the nodes stay as they were built.
    setCatalogue({product(101, "学习", "甲"), product(104, "学习", "丁"), product(501, "新闻", "戊")});
    // Row 3 is 商业, which has no products left, so it just loses its placeholder. 新闻 is new in the
    // catalogue and gets no node.
    expand(3);
    expand(0);
    const std::vector<std::pair<std::string, int>> refreshed = {
        {"学习", kNode}, {"甲", 101}, {"丁", 104}, {"商业", kNode}, {"游戏", kNode}};
    EXPECT_EQ(items(), refreshed);
}

TEST_F(OrderWindowTest, TheKeyboardOpensACategoryAndAProductFillsTheBoxesAndFetchesItsPicture) {
    takeStandInCatalogue();
    ASSERT_NE(open(), nullptr);
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down})
        QTest::keyClick(treeWidget(), key);

    EXPECT_EQ(box(kProductNumber), "1001");
    EXPECT_EQ(box(kProductName), "英语单词通");
    EXPECT_EQ(box(kProductType), "学习");
    EXPECT_EQ(box(kProductPrice), "0");
    EXPECT_EQ(box(kProductTime), "2005-02-02");
    EXPECT_EQ(box(kDescription), "按课本顺序记单词，带发音与测验");
    EXPECT_EQ(box(kDownloadAddress), "http://download.velmora.example/soft/1001.zip");
    EXPECT_EQ(platform::qtWidgetAs<QLineEdit>(window->control(kDownloadAddress))->cursorPosition(),
              0); // from its start
    EXPECT_EQ(orderWindowState().productIndex, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pictureSize() == QSize(136, 109); }, 10000));
    EXPECT_EQ(requestsFor("/vpx/pic/1001.bmp"), 1u);

    // A node's value is no product's number: nothing changes and nothing is fetched.
    ASSERT_TRUE(waitForDetachedRequests());
    // The first fetch has ended by now, so a further request in the log could only come from this
    // move back to the node.
    QTest::keyClick(treeWidget(), Qt::Key_Up);
    ASSERT_TRUE(waitForDetachedRequests());
    EXPECT_EQ(box(kProductName), "英语单词通");
    EXPECT_EQ(pictureSize(), QSize(136, 109));
    // A search that finds nothing ends one past the last position.
    EXPECT_EQ(orderWindowState().productIndex, app::softwareCatalog().count() + 1);
    EXPECT_EQ(stand->requests().size(), 2u); // the catalogue and the one picture
}

TEST_F(OrderWindowTest, ASharedNumberShowsItsFirstEntryAndThePositionItHolds) {
    setCatalogue({product(7, "学习", "甲"), product(0, "学习", "零"), product(7, "学习", "乙")});
    ASSERT_NE(open(), nullptr);
    expand(0);
    const struct {
        int item;
        const char* shown;
        int position;
    } cases[] = {{3, "甲", 1}, {2, "零", 2}, {1, "甲", 1}, {0, "甲", 4}};
    // The rows are 0 the node, 1 甲, 2 零 and 3 乙. Row 3 carries number 7, and the first entry with
    // that number is 甲 in position 1. The node gives 4, one past the three entries, so its value
    // is not mistaken for product 0; the box keeps 甲 from the case before.
    for (const auto& c : cases) {
        select(c.item);
        EXPECT_EQ(box(kProductName), c.shown) << c.item;
        EXPECT_EQ(orderWindowState().productIndex, c.position) << c.item;
    }
}

TEST_F(OrderWindowTest, BytesThatAreNoPictureShowNothing) {
    stand->setPageReply("/pic/good.png", pictureBytes(40, 30));
    stand->setPageReply("/pic/junk.bmp", "not a picture");
    stand->setPageReply("/pic/empty.bmp", "");
    setCatalogue({product(1, "学习", "好", "pic/good.png"), product(2, "学习", "坏", "pic/junk.bmp"),
                  product(3, "学习", "空", "pic/empty.bmp"), product(4, "学习", "无", "")});
    ASSERT_NE(open(), nullptr);
    expand(0);
    const struct {
        int item;
        std::string page;
    } cases[] = {{2, "/pic/junk.bmp"}, {3, "/pic/empty.bmp"}, {4, "/"}};
    // The good picture is shown first in each round, so the empty size afterwards proves that the
    // old picture went away. The fourth product has no path and still sends a request, for the
    // page "/".
    for (const auto& c : cases) {
        select(1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return pictureSize() == QSize(40, 30); }, 10000)) << c.page;
        select(c.item);
        ASSERT_TRUE(waitForDetachedRequests());
        EXPECT_EQ(requestsFor(c.page), 1u) << c.page;
        EXPECT_EQ(pictureSize(), QSize()) << c.page;
    }
}

TEST_F(OrderWindowTest, OnlyTheLastSelectionsPictureShowsAndOnlyInItsOwnWindow) {
    stand->setPageReply("/pic/first.png", pictureBytes(10, 10));
    stand->setPageReply("/pic/second.png", pictureBytes(30, 20));
    setCatalogue({product(1, "学习", "一", "pic/first.png"), product(2, "学习", "二", "pic/second.png")});
    ASSERT_NE(open(), nullptr);
    expand(0);

    // The first selection's picture arrives after the second's.
    stand.holdNextReply("/pic/first.png", [&] {
        // Waiting here until the second picture shows makes sure the first reply is released last,
        // when its selection is out of date.
        select(2);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pictureSize() == QSize(30, 20); }, 10000));
    });
    select(1);
    ASSERT_TRUE(waitForDetachedRequests());
    EXPECT_EQ(pictureSize(), QSize(30, 20));
    EXPECT_EQ(box(kProductName), "二");

    // The window closes while its picture is on the way; the one opened meanwhile stays without a picture.
    stand.holdNextReply("/pic/first.png", [&] {
        window->control(kCloseButton).click();
        // This points window at the new one, so the size checked below is not that of the window
        // that asked for the picture.
        open();
    });
    select(1);
    ASSERT_TRUE(waitForDetachedRequests());
    EXPECT_EQ(platform::WindowManager::instance().liveWindowCount(), 1);
    EXPECT_EQ(pictureSize(), QSize());
}

TEST_F(OrderWindowTest, ALargeCatalogueFillsAndExpandsHandlingMessagesAndAClosedWindowStopsTheHandler) {
    // 10,000 entries: half of them in one category, the others in fifty more.
    std::vector<app::CatalogEntry> entries;
    for (int i = 0; i < 10000; ++i) {
        // Even i gives 5,000 products in 学习; odd i leaves the odd remainders 1 to 99, which make
        // 50 more categories. With 51 nodes and a placeholder each, the tree starts with 102
        // items.
        const std::string category = i % 2 == 0 ? "学习" : "类" + std::to_string(i % 100);
        entries.push_back(product(i + 1, category.c_str(), ("产品" + std::to_string(i)).c_str()));
    }
    setCatalogue(entries);

    // At least one round per catalogue entry, though just 51 nodes come of them: entries that add
    // no node have messages handled too.
    EXPECT_GE(messageRoundsDuring([&] { ASSERT_NE(open(), nullptr); }), 10000);
    ASSERT_EQ(tree().itemCount(), 2 * 51);
    EXPECT_GE(messageRoundsDuring([&] { expand(0); }), 5000);
    // The placeholder goes and 5,000 products come: 102 - 1 + 5,000 = 5,101. Row 5000 is the
    // 5,000th product, whose i is 2 times 4,999, or 9998.
    EXPECT_EQ(tree().itemCount(), 2 * 51 - 1 + 5000);
    EXPECT_EQ(tree().itemText(5000), gbk("产品9998"));
    expand(0); // every product removed and added again
    EXPECT_EQ(tree().itemCount(), 2 * 51 - 1 + 5000);

    // Closed from a message handled inside a handler's loop, the handler stops there.
    const int shown = tree().itemCount();
    // The holder is kept in closer, as dropping it would end the watch. Fewer rows than before
    // means that the removal has started. Under 100 rounds, against at least 5,000 for a full
    // expansion, shows that the handler left its loop early.
    auto closer = closeWhen([shown](const OrderWindow& w) { return treeOf(w).itemCount() < shown; });
    EXPECT_LT(messageRoundsDuring([&] { expand(0); }), 100); // while the products are removed
    EXPECT_FALSE(platform::windowExists(window));
    ASSERT_NE(open(), nullptr);
    settle(); // the tree takes the focus, and its first node becomes the current item
    // Row 1 is the placeholder at first, then the next category, whose parent is not row 0, and
    // then the first product. Both conditions hold together only once adding has begun.
    closer = closeWhen([](const OrderWindow& w) {
        return treeOf(w).parentIndex(1) == 0 && treeOf(w).itemValue(1) != kPlaceholderValue;
    });
    EXPECT_LT(messageRoundsDuring([&] { expand(0); }), 100); // while they are added
    EXPECT_FALSE(platform::windowExists(window));
    closer = closeWhen([](const OrderWindow& w) { return treeOf(w).itemCount() > 0; });
    EXPECT_LT(messageRoundsDuring([&] { open(); }), 100); // while the nodes are made
    EXPECT_EQ(window, nullptr);
}

// With nothing selected the number and the amount stay empty, and the empty amount converts to 0.
// The payment window does not depend on the order window and outlives it.
TEST_F(OrderWindowTest, OrderingBeforeAnySelectionOpensThePaymentWindowEmptyAndCloseDestroysTheWindow) {
    ASSERT_NE(open(), nullptr);
    window->control(kBuyButton).click();
    auto* payment = platform::findWindow<PaymentWindow>();
    ASSERT_NE(payment, nullptr);
    EXPECT_EQ(payment->control(PaymentControls::kGoodsNumber).text(), Text());
    EXPECT_EQ(payment->control(PaymentControls::kAmount).text(), Text());
    EXPECT_EQ(payment->control(PaymentControls::kConvertedAmount).text(), Text("0"));
    window->control(kCloseButton).click();
    EXPECT_FALSE(platform::windowExists(window));
    EXPECT_TRUE(platform::windowExists(payment));
}

} // namespace
} // namespace velmora::ordering
