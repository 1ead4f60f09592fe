#pragma once

#include "platform/ui/Window.h"

namespace velmora::app {
struct CatalogEntry;
}

namespace velmora::ordering {

// Control names of the order window.
namespace OrderControls {
inline constexpr char kProductFrame[] = "分组框1";
inline constexpr char kProductTree[] = "产品列表";
inline constexpr char kNumberCaption[] = "标签17";
inline constexpr char kProductNumber[] = "产品编号";
inline constexpr char kNameCaption[] = "标签18";
inline constexpr char kProductName[] = "产品名称";
inline constexpr char kTypeCaption[] = "标签19";
inline constexpr char kProductType[] = "产品类型";
inline constexpr char kPriceCaption[] = "标签9";
inline constexpr char kProductPrice[] = "产品价格";
inline constexpr char kTimeCaption[] = "标签11";
inline constexpr char kProductTime[] = "产品时间";
inline constexpr char kDescriptionCaption[] = "标签1";
inline constexpr char kDescription[] = "产品介绍";
inline constexpr char kDownloadCaption[] = "标签2";
inline constexpr char kDownloadAddress[] = "下载地址";
inline constexpr char kPicture[] = "图片框1";
inline constexpr char kBuyButton[] = "超级按钮1";
inline constexpr char kCloseButton[] = "超级按钮10";
} // namespace OrderControls

// The text and the value of the placeholder child that a category node holds until it is first expanded.
inline constexpr char kPlaceholderText[] = "...";
inline constexpr int kPlaceholderValue = -100;

// The member browses the catalogue by product type and picks a product to order: one node per category, whose
// products are listed anew at every expansion; a product's details fill the boxes and its picture is fetched.
class OrderWindow : public platform::Window {
public:
    OrderWindow();

private:
    void onOrderWindowCreated();
    void onOrderProductTypeExpanding(const platform::EventArgs& args);
    void onOrderProductSelected();
    void onOrderBuyClicked();
    void onOrderCloseClicked();

    // Fetches the entry's picture on a worker of its own into this window's picture box.
    void fetchProductPicture(const app::CatalogEntry& entry);

    // Count the selections and the picture fetches begun, so that only the latest of each has its way.
    int m_selections = 0;
    int m_pictureFetches = 0;
};

// Opens the order window, with no owner and not modal.
void openOrderWindow();

} // namespace velmora::ordering
