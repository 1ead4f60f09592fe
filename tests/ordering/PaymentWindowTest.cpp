#include "ordering/PaymentWindow.h"
#include "app/SiteAddresses.h"
#include "ordering/OrderWindow.h"
#include "platform/ui/QtAccess.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/Shape.h"
#include "platform/ui/controls/TreeBoxWidget.h"
#include "tests/ordering/OrderingFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/NoReplyCases.h"
#include "tests/support/Typing.h"

#include <QLineEdit>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora::ordering {
namespace {

using namespace PaymentControls;
using platform::MessageButtons;
using platform::MessageIcon;

constexpr char kOrderPage[] = "/vpx/add_soft_dd.asp";
constexpr char kForumPage[] = "/forum/vbs/fz.asp";

class PaymentWindowTest : public OrderingFixture {
protected:
    // A payment window for the product number and the price, as the order window opens it.
    PaymentWindow* open(const char* goodsNumber, const char* price) {
        // The window is then looked up by its type, so tests destroy one payment window before
        // they open the next.
        openPaymentWindow(gbk(goodsNumber), gbk(price));
        window = platform::findWindow<PaymentWindow>();
        return window;
    }
    // What the user's choice in the method list does.
    void choose(int method) const {
        // The selection is set before the event is raised, so a handler that reads the list finds
        // the new method.
        window->control<platform::ComboBox>(kMethodList).setSelection(method);
        window->raiseEvent(kMethodList, platform::Event::SelectionChanged, {method});
    }
    void fillForum(const char* user, const char* password) const {
        window->control(kForumUser).setText(gbk(user));
        window->control(kForumPassword).setText(gbk(password));
    }
    void pay() const { window->control(kPayButton).click(); }
    std::string text(const char* name) const { return window->control(name).text().toUtf8(); }
    std::vector<devservice::LoggedRequest> requestsFor(const char* page) const { return stand.requestsFor(page); }
    // The message boxes shown so far, by their texts.
    std::vector<std::string> shownTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : desktop.messageBoxes)
            texts.push_back(box.text.toUtf8());
        return texts;
    }

    PaymentWindow* window = nullptr;
};

TEST_F(PaymentWindowTest, TheWindowCopiesNumberAndPriceShowsCoinsAndTakesTheSkinColour) {
    ASSERT_NE(open("1005", "1.5"), nullptr);
    EXPECT_EQ(text(kGoodsNumber), "1005");
    EXPECT_EQ(text(kAmount), "1.5");
    // Coins are preselected, and one unit of price makes five coins: 1.5 becomes 7.5.
    EXPECT_EQ(window->control<platform::ComboBox>(kMethodList).selection(), kVirtualCoins);
    EXPECT_EQ(text(kConvertedAmount), "7.5");
    EXPECT_EQ(text(kConvertedUnit), "Tessic币");
    EXPECT_FALSE(window->control(kForumPanel).visible());
    EXPECT_FALSE(window->control(kPaymentCodes).visible());

    EXPECT_EQ(window->backColor(), kSkinBack);
    EXPECT_EQ(window->control<platform::Shape>(kForumPanel).fillColor(), kSkinBack);
    const char* captions[] = {"货物编号", "支付方式", "支付金额", "转换金额", "元", "Tessic币", "用户名称", "用户密码"};
    for (int tag = 1; tag <= 8; ++tag) {
        EXPECT_EQ(window->controlByTag(tag).text(), gbk(captions[tag - 1])) << tag;
        EXPECT_EQ(window->controlByTag(tag).backColor(), kSkinBack) << tag;
    }
    for (const char* name : {kGoodsNumber, kAmount, kConvertedAmount})
        EXPECT_TRUE(platform::qtWidgetAs<QLineEdit>(window->control(name))->isReadOnly()) << name;
    window->control(kForumPassword).setText("abc");
    // displayText is what the user sees, so three stars for abc show that the password is masked.
    EXPECT_EQ(platform::qtWidgetAs<QLineEdit>(window->control(kForumPassword))->displayText(), QStringLiteral("***"));
}

TEST_F(PaymentWindowTest, EachMethodShowsItsUnitFactorAndPanelAndSwitchingBackGivesTheSameTexts) {
    const struct {
        int method;
        const char* tenTimes;
        const char* unit;
        bool panel;
    } methods[] = {{kCash, "10", "元", false},
                   {kVirtualCoins, "50", "Tessic币", false},
                   {kForumPoints, "100", "点积分", true},
                   {kVirtualCoins, "50", "Tessic币", false},
                   {kCash, "10", "元", false}};
    for (const char* price : {"10", ""}) {
        ASSERT_NE(open("1005", price), nullptr);
        for (const auto& m : methods) {
            choose(m.method);
            // An empty price converts to 0 whatever the method.
            EXPECT_EQ(text(kConvertedAmount), *price ? m.tenTimes : "0") << m.method << price;
            EXPECT_EQ(text(kConvertedUnit), m.unit) << m.method;
            EXPECT_EQ(window->control(kForumPanel).visible(), m.panel) << m.method;
        }
        platform::destroyWindow(window);
    }
}

TEST_F(PaymentWindowTest, CashIsNotOpenYetAndSendsNothing) {
    ASSERT_NE(open("1005", "10"), nullptr);
    choose(kCash);
    pay();
    // The box is there when the click returns, so no wait is needed.
    ASSERT_EQ(desktop.messageBoxes.size(), 1u);
    EXPECT_EQ(shownTexts()[0], "等待开通...");
    EXPECT_EQ(desktop.messageBoxes[0].icon, MessageIcon::Information);
    EXPECT_EQ(desktop.messageBoxes[0].buttons, MessageButtons::Ok);
    EXPECT_FALSE(desktop.messageBoxes[0].title.has_value());
    EXPECT_TRUE(stand->requests().empty());
}

TEST_F(PaymentWindowTest, TheCoinOrderSendsMemberNumberAndNetAndShowsTheReplyWhole) {
    ASSERT_NE(open("1005", "1.5"), nullptr);
    pay();
    pay(); // two quick clicks, two orders
    ASSERT_TRUE(waitForMessageBoxes(2));
    const auto orders = requestsFor(kOrderPage);
    ASSERT_EQ(orders.size(), 2u);
    for (const auto& order : orders) {
        EXPECT_EQ(order.keys(), (std::vector<std::string>{"soft_user", "soft_serial", "payment"}));
        EXPECT_EQ(order.value("soft_user"), "张三");
        EXPECT_EQ(order.value("soft_serial"), "1005");
        EXPECT_EQ(order.value("payment"), "net");
    }
    // The two replies may arrive in either order, so the texts are sorted before comparing. One
    // order succeeds and the other finds the product already bought.
    std::vector<std::string> texts = shownTexts();
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"您已经订购过《打字练习》，无需再次订购",
                                               "订购成功！《打字练习》已加入您的软件，扣除 1.5 个虚拟币"}));
    for (const auto& box : desktop.messageBoxes) {
        EXPECT_EQ(box.icon, MessageIcon::Information);
        EXPECT_EQ(box.buttons, MessageButtons::Ok);
        EXPECT_FALSE(box.title.has_value());
    }
}

TEST_F(PaymentWindowTest, AnOrderTakesWhatItSendsAtTheClickAndShowsItsReplyAfterTheWindowHasClosed) {
    ASSERT_NE(open("1005", "1.5"), nullptr);
    pay();
    // The method changes and the window goes right after the click. The order still says net, so
    // it does not read its method from the window later.
    choose(kCash);
    platform::destroyWindow(window);
    ASSERT_TRUE(waitForMessageBoxes(1));
    EXPECT_EQ(requestsFor(kOrderPage).at(0).value("payment"), "net");

    ASSERT_NE(open("2002", "30"), nullptr);
    // This time the window closes while the reply is held back. The records are not cleared in
    // between, so the new box is at index 1.
    stand.holdNextReply(kOrderPage, [this] { window->control(kCloseButton).click(); });
    pay();
    ASSERT_TRUE(waitForMessageBoxes(2));
    EXPECT_FALSE(platform::windowExists(window));
    EXPECT_EQ(shownTexts()[1], "订购成功！《进销存管理》已加入您的软件，扣除 30 个虚拟币");
    EXPECT_TRUE(waitForDetachedRequests());
}

TEST_F(PaymentWindowTest, ForumPointsAreRatedFirstAndOnlyASuccessfulRatingPlacesTheOrder) {
    // The fourth reply holds both the text for too few points and the text for success; success
    // decides, and the order is placed. It is placed for the member, not the forum user, so it
    // repeats the first case's order and is answered as already bought. An empty reply counts as a
    // failed rating.
    const struct {
        const char* user;
        const char* password;
        const char* fixedRating; // the forum's reply in place of its own, when given
        const char* shown;
        MessageIcon icon;
    } cases[] = {
        {"张三", "bbs123", nullptr, "订购成功！《数学练习册》已用论坛积分支付", MessageIcon::Information},
        {"李四", "bbs456", nullptr, "您的积分不足以支付，请多多劳动赚钱再买，呵呵！", MessageIcon::Error},
        {"张三", "wrong", nullptr, "购买失败，请重新购买！", MessageIcon::Error},
        {"李四", "bbs456", "分值不够 用户积分评定成功", "您已经订购过《数学练习册》，无需再次订购",
         MessageIcon::Information},
        {"张三", "bbs123", "", "购买失败，请重新购买！", MessageIcon::Error},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.user) + "/" + c.password);
        stand->clearRequests();
        desktop.clearRecords();
        if (c.fixedRating)
            stand->setPageReply(kForumPage, gbk(c.fixedRating).bytes());
        ASSERT_NE(open("1002", "2"), nullptr);
        choose(kForumPoints);
        fillForum(c.user, c.password);
        pay();
        ASSERT_TRUE(waitForMessageBoxes(1));
        // Waiting on after the first box lets a late second one arrive, so the check for exactly
        // one means something.
        ASSERT_TRUE(waitForDetachedRequests());
        ASSERT_EQ(desktop.messageBoxes.size(), 1u);
        EXPECT_EQ(shownTexts()[0], c.shown);
        EXPECT_EQ(desktop.messageBoxes[0].icon, c.icon);
        EXPECT_FALSE(desktop.messageBoxes[0].title.has_value());

        const auto ratings = requestsFor(kForumPage);
        ASSERT_EQ(ratings.size(), 1u);
        EXPECT_EQ(ratings[0].keys(), (std::vector<std::string>{"id", "uuid", "userid", "uid", "fz", "state", "r1",
                                                               "ufz", "UserName", "Password", "submit"}));
        // The price of 2 makes 20 points, sent alike in fz, state, r1 and ufz.
        for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{{"id", "55790"},
                                                                                         {"uuid", "3479"},
                                                                                         {"userid", "3479"},
                                                                                         {"uid", "3479"},
                                                                                         {"fz", "20"},
                                                                                         {"state", "20"},
                                                                                         {"r1", "20"},
                                                                                         {"ufz", "20"},
                                                                                         {"UserName", c.user},
                                                                                         {"Password", c.password},
                                                                                         {"submit", "ok"}})
            EXPECT_EQ(ratings[0].value(key), value) << key;
        const auto orders = requestsFor(kOrderPage);
        // In this table the information icon marks the cases whose rating succeeded, so it also
        // tells whether an order must have been sent.
        const bool ordered = c.icon == MessageIcon::Information;
        ASSERT_EQ(orders.size(), ordered ? 1u : 0u);
        if (ordered) {
            EXPECT_EQ(orders[0].value("soft_serial"), "1002");
            EXPECT_EQ(orders[0].value("payment"), "comy");
        }
        // A fixed reply would otherwise answer for the forum in the next case too.
        stand->clearPageReplies();
        platform::destroyWindow(window);
    }
}

TEST_F(PaymentWindowTest, TheForumNameAndPasswordReachTheForumWholeAndAnEmptyOneSendsNothing) {
    ASSERT_NE(open("1002", "1"), nullptr);
    choose(kForumPoints);
    // Name, password or both are missing. The message appears during the click and no request
    // starts, which the count of two ratings further down confirms.
    for (const auto& [user, password] :
         std::vector<std::pair<const char*, const char*>>{{"", "bbs123"}, {"张三", ""}, {"", ""}}) {
        fillForum(user, password);
        pay();
    }
    ASSERT_EQ(desktop.messageBoxes.size(), 3u);
    for (const auto& box : desktop.messageBoxes) {
        EXPECT_EQ(box.text, gbk("请完整输入您在Tessic论坛用户名和密码，以便支付"));
        EXPECT_EQ(box.icon, MessageIcon::None);
        EXPECT_EQ(box.buttons, MessageButtons::Ok);
    }

    // Sent raw, & and = would split the query; eleven keys in the log show that they arrive inside
    // their values. The trailing space is kept.
    fillForum("a&b=c ", "p&q=r#+");
    pay();
    ASSERT_TRUE(waitForMessageBoxes(4));
    // Two spaces are not an empty name: they are sent untrimmed.
    fillForum("  ", "x");
    pay();
    ASSERT_TRUE(waitForMessageBoxes(5));
    ASSERT_TRUE(waitForDetachedRequests());
    const auto ratings = requestsFor(kForumPage);
    ASSERT_EQ(ratings.size(), 2u);
    for (const auto& rating : ratings)
        EXPECT_EQ(rating.keys().size(), 11u);
    EXPECT_EQ(ratings[0].value("UserName"), "a&b=c ");
    EXPECT_EQ(ratings[0].value("Password"), "p&q=r#+");
    EXPECT_EQ(ratings[1].value("UserName"), "  ");
}

TEST_F(PaymentWindowTest, TheOrderWindowsProductIsCopiedOnceAndPaidForAfterTheOrderWindowHasClosed) {
    takeStandInCatalogue();
    auto* order = platform::loadWindow<OrderWindow>();
    ASSERT_NE(order, nullptr);
    auto* tree = platform::qtWidgetAs<platform::TreeBoxWidget>(order->control(OrderControls::kProductTree));
    // Rows are counted with the first node open, so row 5 is its fifth product, 1005, and row 4 is
    // 1004.
    tree->expandItem(tree->treeItem(0));
    tree->setCurrentItem(tree->treeItem(5)); // 打字练习
    order->control(OrderControls::kBuyButton).click();
    window = platform::findWindow<PaymentWindow>();
    ASSERT_NE(window, nullptr);
    tree->setCurrentItem(tree->treeItem(4)); // another product: the payment window keeps its copy
    EXPECT_EQ(order->control(OrderControls::kProductNumber).text(), Text("1004"));
    order->control(OrderControls::kCloseButton).click();

    EXPECT_EQ(text(kGoodsNumber), "1005");
    EXPECT_EQ(text(kAmount), "1.5");
    pay();
    ASSERT_TRUE(waitForMessageBoxes(1));
    ASSERT_TRUE(waitForDetachedRequests());
    EXPECT_EQ(shownTexts()[0], "订购成功！《打字练习》已加入您的软件，扣除 1.5 个虚拟币");
}

TEST_F(PaymentWindowTest, TheOrderAndTheForumRatingCarryTheirValuesPercentEncodedOnTheWire) {
    // The name mixes in characters that have a meaning in a query. It goes out as GBK bytes, 张 as
    // D5 C5 and 三 as C8 FD, with + as %2B, the space as %20 and % as %25; a bare + could be read
    // as a space.
    app::memberState().userName = gbk("张+三 %");
    ASSERT_NE(open("1002", "2"), nullptr);
    pay();
    ASSERT_TRUE(waitForMessageBoxes(1));
    choose(kForumPoints);
    fillForum("李&四=", "p+q %#");
    pay();
    ASSERT_TRUE(waitForMessageBoxes(2));
    ASSERT_TRUE(waitForDetachedRequests());

    const auto orders = requestsFor(kOrderPage);
    ASSERT_EQ(orders.size(), 1u); // the forum knows no such user: no second order
    EXPECT_EQ(orders[0].rawQuery(), "soft_user=%D5%C5%2B%C8%FD%20%25&soft_serial=1002&payment=net");
    const auto ratings = requestsFor(kForumPage);
    ASSERT_EQ(ratings.size(), 1u);
    EXPECT_EQ(ratings[0].rawQuery(), "id=55790&uuid=3479&userid=3479&uid=3479&fz=20&state=20&r1=20&ufz=20"
                                     "&UserName=%C0%EE%26%CB%C4%3D&Password=p%2Bq%20%25%23&submit=ok");
}

TEST_F(PaymentWindowTest, AnOrderReplyThatArrivesIsShownAsItStandsEvenEmptyOrBroken) {
    for (const auto mode : {devservice::FailureMode::EmptyBody, devservice::FailureMode::Malformed}) {
        // The failure is set before the direct fetch, so that fetch gets the same kind of reply as
        // the order will, and the box can be compared with it. The icon stays Information, as a
        // reply that arrives is not judged.
        stand->setFailure(mode, kOrderPage);
        const Text expected = service::fetchReply(stand.serviceAddress() + kOrderPage);
        desktop.clearRecords();
        ASSERT_NE(open("1005", "1.5"), nullptr);
        pay();
        ASSERT_TRUE(waitForMessageBoxes(1));
        EXPECT_EQ(desktop.messageBoxes[0].text, expected);
        EXPECT_EQ(desktop.messageBoxes[0].icon, MessageIcon::Information);
        platform::destroyWindow(window);
    }
}

TEST_F(PaymentWindowTest, AForumNameOrPasswordGbkCannotHoldIsRefusedNamingItsFieldAndNothingIsSent) {
    const struct {
        const char* box;
        const char* field;
    } cases[] = {{kForumUser, "用户名称"}, {kForumPassword, "用户密码"}};
    ASSERT_NE(open("1002", "2"), nullptr);
    choose(kForumPoints);
    for (const auto& c : cases) {
        desktop.clearRecords();
        // Both boxes are refilled, so the one typed into next is the single one at fault.
        fillForum("张三", "bbs123");
        // The emoji is typed into the widget, because text made by gbk(), as fillForum sets it,
        // cannot hold it.
        testing::typeText(window->control(c.box), "x😀y&z");
        pay();
        ASSERT_EQ(desktop.messageBoxes.size(), 1u) << c.field;
        EXPECT_EQ(shownTexts()[0], std::string("“") + c.field + "”中有无法发送的字符（例如表情符号），请修改后再试。");
        EXPECT_EQ(desktop.messageBoxes[0].icon, MessageIcon::Error);
    }
    // Waiting first gives a request that was sent after all time to reach the log.
    EXPECT_TRUE(waitForDetachedRequests());
    EXPECT_TRUE(stand->requests().empty());
}

class PaymentNoReplyTest : public PaymentWindowTest, public ::testing::WithParamInterface<testing::NoReplyCase> {
protected:
    // The no-reply arrangement is undone before the base class takes the fixture down.
    void TearDown() override {
        testing::resetNoReply();
        PaymentWindowTest::TearDown();
    }
};

TEST_P(PaymentNoReplyTest, AnOrderOrARatingThatGetsNoReplyIsToldAsAFailure) {
    // The third case fails later than the second: the rating goes through, and then the order gets
    // no reply. Its message has to say that the points were already rated, since paying again
    // would start with another rating.
    const struct {
        const char* name;
        int method;
        const char* failingPage;
        const char* shown;
    } cases[] = {
        {"coin order", kVirtualCoins, kOrderPage, "订购没有完成：服务器没有正常回应，请检查网络连接后重试。"},
        {"forum rating", kForumPoints, kForumPage,
         "论坛积分评定没有完成：论坛没有正常回应，订单没有提交，请检查网络连接后重试。"},
        {"order after a rating", kForumPoints, kOrderPage,
         "论坛积分已评定，但订单没有提交：服务器没有正常回应。请与客服联系。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have moved an address or left a failure in place, so everything is
        // put back before this one is arranged.
        stand->clearFailures();
        stand->clearPageReplies();
        stand->clearRequests();
        desktop.clearRecords();
        stand.installSiteAddresses();
        app::memberState().serverBase = stand.serviceAddress();
        const Text base = GetParam().arrange(stand, c.failingPage);
        // Just the service under test is pointed at the failing base. In the third case the forum
        // keeps its working address, so the rating succeeds and the order is what fails. The
        // forum's address includes the /forum part of its page's path.
        if (std::string(c.failingPage) == kForumPage)
            app::setSiteAddresses(stand.serviceAddress(), base + "/forum");
        else
            app::memberState().serverBase = base;

        ASSERT_NE(open("1002", "2"), nullptr);
        choose(c.method);
        // The coin order has no use for these values; they are filled in for each case to keep the
        // loop uniform.
        fillForum("张三", "bbs123");
        pay();
        ASSERT_TRUE(waitForMessageBoxes(1));
        ASSERT_TRUE(waitForDetachedRequests());
        ASSERT_EQ(desktop.messageBoxes.size(), 1u);
        EXPECT_EQ(shownTexts()[0], c.shown);
        EXPECT_EQ(desktop.messageBoxes[0].icon, MessageIcon::Error);
        EXPECT_EQ(desktop.messageBoxes[0].buttons, MessageButtons::Ok);
        EXPECT_FALSE(desktop.messageBoxes[0].title.has_value());
        platform::destroyWindow(window);
    }
}

// Each no-reply case becomes a test of its own and runs the three payments above.
INSTANTIATE_TEST_SUITE_P(NoReply, PaymentNoReplyTest, ::testing::ValuesIn(testing::noReplyCases()),
                         testing::caseName<testing::NoReplyCase>);

} // namespace
} // namespace velmora::ordering
