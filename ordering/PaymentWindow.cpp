/*
 * Shows the amount converted for the chosen payment method and sends the order when the pay button
 * is clicked. A coin order is one request; forum points take two in a fixed order, the rating on
 * the forum site and then the order, which is sent only if the reply confirms the rating. The
 * addresses are built from the window's boxes before the worker starts, so the worker reads no
 * control. The outcome functions need nothing of the window either: they show message boxes from
 * the result alone.
 */
#include "ordering/PaymentWindow.h"

#include "app/ColorScheme.h"
#include "app/MemberState.h"
#include "app/SendableFields.h"
#include "app/SiteAddresses.h"
#include "app/WindowTable.h"
#include "platform/text/TextOps.h"
#include "platform/ui/UserDialogs.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/EditBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Shape.h"
#include "service/Address.h"
#include "service/DetachedRequest.h"
#include "service/Reply.h"

#include <optional>
#include <utility>

namespace velmora::ordering {
namespace {

using namespace platform;
using namespace PaymentControls;

// The labels carry the tags 1 to 8, the two inside the forum panel included.
constexpr int kTaggedLabels = 8;

// The hidden code list runs parallel to the method list: placeCoinOrder uses the selected method's
// index to take a code from it, so the items of both have to keep their order. The forum boxes and
// captions have the panel as parent, and their places count from its corner.
constexpr ControlDesign kControls[] = {
    {.name = kGoodsCaption, .kind = Label::kType, .place = {8, 8, 72, 16}, .caption = "货物编号", .tag = 1},
    {.name = kGoodsNumber, .kind = EditBox::kReadOnly, .place = {88, 8, 88, 20}},
    {.name = kMethodCaption, .kind = Label::kType, .place = {8, 29, 72, 20}, .caption = "支付方式", .tag = 2},
    {.name = kMethodList,
     .kind = ComboBox::kDropDownList,
     .place = {88, 32, 152, 20},
     .items = "现金\nVelmora虚拟币\nTessic论坛积分值"},
    {.name = kPaymentCodes,
     .kind = ComboBox::kEditable,
     .place = {272, 24, 56, 20},
     .visible = false,
     .items = "bank\nnet\ncom"},
    {.name = kAmountCaption, .kind = Label::kType, .place = {8, 54, 72, 20}, .caption = "支付金额", .tag = 3},
    {.name = kAmount, .kind = EditBox::kReadOnly, .place = {88, 56, 88, 20}},
    {.name = kAmountUnit, .kind = Label::kType, .place = {180, 56, 72, 20}, .caption = "元", .tag = 5},
    {.name = kConvertedCaption, .kind = Label::kType, .place = {8, 80, 72, 20}, .caption = "转换金额", .tag = 4},
    {.name = kConvertedAmount, .kind = EditBox::kReadOnly, .place = {88, 80, 88, 20}},
    {.name = kConvertedUnit, .kind = Label::kType, .place = {180, 80, 72, 20}, .tag = 6},
    {.name = kForumPanel, .kind = Shape::kType, .place = {0, 104, 184, 53}},
    {.name = kForumUserCaption,
     .kind = Label::kType,
     .parent = kForumPanel,
     .place = {8, 1, 72, 20},
     .caption = "用户名称",
     .tag = 7},
    {.name = kForumUser, .kind = EditBox::kType, .parent = kForumPanel, .place = {88, 3, 88, 20}},
    {.name = kForumPasswordCaption,
     .kind = Label::kType,
     .parent = kForumPanel,
     .place = {8, 27, 72, 20},
     .caption = "用户密码",
     .tag = 8},
    {.name = kForumPassword, .kind = EditBox::kPassword, .parent = kForumPanel, .place = {88, 27, 88, 20}},
    {.name = kPayButton, .kind = Button::kSkinned, .place = {192, 154, 68, 22}, .caption = "在线支付"},
    {.name = kCloseButton, .kind = Button::kSkinned, .place = {270, 154, 68, 22}, .caption = "关闭"},
};

WindowDesign design() {
    WindowDesign design = app::windowDesign(app::WindowId::Payment);
    design.controls = kControls;
    return design;
}

// Each method's unit of the converted amount and its factor from the amount in 元.
struct MethodRate {
    // UTF-8, turned into a Text where it is shown.
    const char* unit;
    double factor;
};
// Indexed by PaymentMethod, so the rows follow that enum's order. An amount of 30 becomes 30, 150
// or 300.
constexpr MethodRate kRates[] = {{"元", 1}, {"Tessic币", 5}, {"点积分", 10}};

// Both kinds of order use this address and differ in the payment code. It reads the member's
// state, and its callers run it before they start a worker.
Text orderAddress(const Text& goodsNumber, const Text& paymentCode) {
    const app::MemberState& member = app::memberState();
    return service::buildAddress(
        member.serverBase, "/vpx/add_soft_dd.asp",
        {{"soft_user", member.userName}, {"soft_serial", goodsNumber}, {"payment", paymentCode}});
}

void showError(const Text& text) {
    messageBox(text, MessageIcon::Error, MessageButtons::Ok);
}

// The service's reply as it stands; an order that got no reply at all is told as such.
void showOrderReply(const std::optional<Text>& reply) {
    // The test asks whether there is a reply, not what it says: an empty text that did arrive is
    // shown as a reply.
    if (reply)
        messageBox(*reply, MessageIcon::Information, MessageButtons::Ok);
    else
        showError("订购没有完成：服务器没有正常回应，请检查网络连接后重试。"_gbk);
}

// Carries the outcome from the worker to showForumPayment. The order's reply is filled for Ordered
// alone.
struct ForumPayment {
    enum class Result { Ordered, RatedButNotOrdered, NotEnoughPoints, NotRated, Failed };
    Result result = Result::Failed;
    Text orderReply;
};

// On the worker: the rating first, and the order only when the rating succeeded.
ForumPayment rateThenOrder(const Text& ratingAddress, const Text& orderAddress) {
    const std::optional<Text> rating = service::tryFetchReply(ratingAddress);
    // Without a reply to the rating the order is not sent.
    if (!rating)
        return {ForumPayment::Result::NotRated, {}};
    // Success is told by this phrase anywhere in the reply. It is looked for first, so a reply
    // that held both phrases would count as rated.
    if (service::replyContains(*rating, "用户积分评定成功"_gbk)) {
        std::optional<Text> order = service::tryFetchReply(orderAddress);
        // The rating has gone through by now, so a missing order reply gets a result of its own:
        // the message for Failed would tell the member to buy again.
        if (!order)
            return {ForumPayment::Result::RatedButNotOrdered, {}};
        return {ForumPayment::Result::Ordered, std::move(*order)};
    }
    if (service::replyContains(*rating, "分值不够"_gbk))
        return {ForumPayment::Result::NotEnoughPoints, {}};
    // The reply held neither phrase, which leaves the default result, Failed.
    return {};
}

void showForumPayment(const ForumPayment& payment) {
    switch (payment.result) {
    case ForumPayment::Result::Ordered:
        // The text becomes a filled optional, so this call shows it as a reply and does not reach
        // the error branch.
        showOrderReply(payment.orderReply);
        break;
    case ForumPayment::Result::RatedButNotOrdered:
        // The points are spent: the member has to know that the order is what went missing.
        showError("论坛积分已评定，但订单没有提交：服务器没有正常回应。请与客服联系。"_gbk);
        break;
    case ForumPayment::Result::NotRated:
        showError("论坛积分评定没有完成：论坛没有正常回应，订单没有提交，请检查网络连接后重试。"_gbk);
        break;
    case ForumPayment::Result::NotEnoughPoints:
        showError("您的积分不足以支付，请多多劳动赚钱再买，呵呵！"_gbk);
        break;
    case ForumPayment::Result::Failed:
        showError("购买失败，请重新购买！"_gbk);
        break;
    }
}

} // namespace

PaymentWindow::PaymentWindow(Text goodsNumber, Text amount)
    : Window(design())
    , m_goodsNumber(std::move(goodsNumber))
    , m_amount(std::move(amount)) {
    // Chosen before the handlers are registered; onPaymentWindowCreated makes the first
    // conversion, which for this method multiplies the amount by 5.
    control<ComboBox>(kMethodList).setSelection(kVirtualCoins);
    on("", Event::Created, &PaymentWindow::onPaymentWindowCreated);
    on(kMethodList, Event::SelectionChanged, &PaymentWindow::onPaymentMethodChanged);
    on(kPayButton, Event::Clicked, &PaymentWindow::onPaymentPayClicked);
    on(kCloseButton, Event::Clicked, &PaymentWindow::onPaymentCloseClicked);
}

void PaymentWindow::onPaymentWindowCreated() {
    control(kGoodsNumber).setText(m_goodsNumber);
    control(kAmount).setText(m_amount);
    // Called directly to show the preselected method's unit and converted amount and to hide the
    // forum panel. It reads the amount box, which therefore has to be filled first.
    onPaymentMethodChanged();
    // The panel and the labels copy this colour, so it is set before theirs.
    setBackColor(app::ColorScheme::read("bg"));
    control<Shape>(kForumPanel).setFillColor(backColor());
    for (int tag = 1; tag <= kTaggedLabels; ++tag)
        if (Control label = controlByTag(tag); label.exists())
            label.setBackColor(backColor());
}

void PaymentWindow::onPaymentMethodChanged() {
    const int method = control<ComboBox>(kMethodList).selection();
    // Without a valid selection there is no row in kRates to read; the unit, the converted amount
    // and the panel stay as they are.
    if (method < kCash || method > kForumPoints)
        return;
    const MethodRate& rate = kRates[method];
    control(kConvertedUnit).setText(Text::fromUtf8(rate.unit));
    // The conversion starts from the amount in 元, not from the last converted value, so switching
    // methods back and forth adds nothing up: 12.5 gives 62.5 coins and 125 points every time.
    control(kConvertedAmount).setText(valueToText(textToNumber(control(kAmount).text()) * rate.factor));
    // The forum user name and password lie inside the panel and are shown or hidden with it.
    control(kForumPanel).setVisible(method == kForumPoints);
}

// Acts on the method selected at the click. Cash shows a notice and sends nothing; a missing
// selection does nothing at all.
void PaymentWindow::onPaymentPayClicked() {
    switch (control<ComboBox>(kMethodList).selection()) {
    case kCash:
        messageBox("等待开通..."_gbk, MessageIcon::Information, MessageButtons::Ok);
        break;
    case kVirtualCoins:
        placeCoinOrder();
        break;
    case kForumPoints:
        // Both forum fields have to be filled before anything is sent, since the rating request
        // carries them.
        if (control(kForumUser).text().empty() || control(kForumPassword).text().empty()) {
            messageBox("请完整输入您在Tessic论坛用户名和密码，以便支付"_gbk, MessageIcon::None, MessageButtons::Ok);
            break;
        }
        // Each box is paired with its caption. A false answer ends the click before either request
        // is made.
        if (!app::fieldsSendable({{control(kForumUser), control(kForumUserCaption)},
                                  {control(kForumPassword), control(kForumPasswordCaption)}}))
            break;
        payWithForumPoints();
        break;
    default:
        break;
    }
}

void PaymentWindow::onPaymentCloseClicked() {
    destroyWindow(this);
}

void PaymentWindow::placeCoinOrder() {
    // The method's index picks the code: kVirtualCoins is 1, and item 1 of the hidden list is
    // "net".
    const Text paymentCode = control<ComboBox>(kPaymentCodes).itemText(control<ComboBox>(kMethodList).selection());
    const Text address = orderAddress(control(kGoodsNumber).text(), paymentCode);
    // The worker holds its own copy of the address, so closing the window doesn't affect the
    // request.
    service::runDetachedRequest([address] { return service::tryFetchReply(address); }, showOrderReply);
}

void PaymentWindow::payWithForumPoints() {
    // The converted amount is what the forum gets: 30 元 is sent as 300, the same figure in four of
    // the fields.
    const Text amount = control(kConvertedAmount).text();
    const Text rating = service::buildAddress(app::forumSiteAddress(), "/vbs/fz.asp",
                                              {{"id", "55790"},
                                               {"uuid", "3479"},
                                               {"userid", "3479"},
                                               {"uid", "3479"},
                                               {"fz", amount},
                                               {"state", amount},
                                               {"r1", amount},
                                               {"ufz", amount},
                                               {"UserName", control(kForumUser).text()},
                                               {"Password", control(kForumPassword).text()},
                                               {"submit", "ok"}});
    // Built before the rating starts, so that the order names the goods shown at the click,
    // however long the rating takes. Its payment code is fixed and not taken from the hidden list.
    const Text order = orderAddress(control(kGoodsNumber).text(), "comy");
    service::runDetachedRequest([rating, order] { return rateThenOrder(rating, order); }, showForumPayment);
}

void openPaymentWindow(const Text& goodsNumber, const Text& amount) {
    loadWindow<PaymentWindow>(nullptr, false, goodsNumber, amount);
}

} // namespace velmora::ordering
