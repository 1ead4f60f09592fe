#pragma once

#include "platform/text/Text.h"
#include "platform/ui/Window.h"

namespace velmora::ordering {

// Control names of the payment window.
namespace PaymentControls {
inline constexpr char kGoodsCaption[] = "标签3";
inline constexpr char kGoodsNumber[] = "编辑框2";
inline constexpr char kMethodCaption[] = "标签1";
inline constexpr char kMethodList[] = "组合框1";
inline constexpr char kPaymentCodes[] = "组合框2";
inline constexpr char kAmountCaption[] = "标签2";
inline constexpr char kAmount[] = "编辑框1";
inline constexpr char kAmountUnit[] = "标签6";
inline constexpr char kConvertedCaption[] = "标签4";
inline constexpr char kConvertedAmount[] = "编辑框3";
inline constexpr char kConvertedUnit[] = "标签5";
inline constexpr char kForumPanel[] = "外形框1";
inline constexpr char kForumUserCaption[] = "标签8";
inline constexpr char kForumUser[] = "编辑框5";
inline constexpr char kForumPasswordCaption[] = "标签7";
inline constexpr char kForumPassword[] = "编辑框4";
inline constexpr char kPayButton[] = "超级按钮1";
inline constexpr char kCloseButton[] = "超级按钮10";
} // namespace PaymentControls

// The payment methods, by the method list's selection.
enum PaymentMethod { kCash = 0, kVirtualCoins = 1, kForumPoints = 2 };

// Pays for a product of the order window: in cash (not open yet), in the service's virtual coins, or in forum points
// that the forum site rates first. The goods number and the amount are the ones handed over at opening.
class PaymentWindow : public platform::Window {
public:
    explicit PaymentWindow(platform::Text goodsNumber = {}, platform::Text amount = {});

private:
    void onPaymentWindowCreated();
    void onPaymentMethodChanged();
    void onPaymentPayClicked();
    void onPaymentCloseClicked();

    // Both take what they send from the window now and show their outcome in a message box when it arrives.
    void placeCoinOrder();
    void payWithForumPoints();

    platform::Text m_goodsNumber;
    platform::Text m_amount;
};

// Opens a payment window for the goods number and the amount (the order window's product number and price), with
// no owner and not modal.
void openPaymentWindow(const platform::Text& goodsNumber, const platform::Text& amount);

} // namespace velmora::ordering
