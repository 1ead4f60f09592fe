/*
 * Fills a tree with the catalogue's categories, lists a category's products when its node expands,
 * and shows the details and picture of the product selected. Creation and expansion walk a
 * snapshot of the catalogue; buying passes on the number and price that a selection left in the
 * boxes. The loops handle pending messages between steps, and a handled message can close the
 * window, so its existence is checked before the work goes on. Two counters let a lookup or a
 * picture download notice that a later one has overtaken it.
 */
#include "ordering/OrderWindow.h"

#include "app/CatalogLookup.h"
#include "app/ColorScheme.h"
#include "app/SiteAddresses.h"
#include "app/SoftwareCatalog.h"
#include "app/WindowTable.h"
#include "ordering/OrderWindowState.h"
#include "ordering/PaymentWindow.h"
#include "platform/net/Http.h"
#include "platform/net/UiThread.h"
#include "platform/text/TextOps.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/EditBox.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PictureBox.h"
#include "platform/ui/controls/TreeBox.h"
#include "service/Address.h"
#include "service/DetachedRequest.h"

#include <set>

namespace velmora::ordering {
namespace {

using namespace platform;
using namespace OrderControls;

// The labels carry the tags 1 to 7.
constexpr int kTaggedLabels = 7;

// A child's place counts from its parent: the tree starts at 5, 15 inside the frame and ends at
// 174, 310, within the frame's 179 by 317. The tags let onOrderWindowCreated reach the labels in a
// loop, so a further label needs the next tag and a higher kTaggedLabels.
constexpr ControlDesign kControls[] = {
    {.name = kProductFrame, .kind = GroupBox::kType, .place = {5, 3, 179, 317}, .caption = "Velmora产品列表"},
    {.name = kProductTree, .kind = TreeBox::kType, .parent = kProductFrame, .place = {5, 15, 169, 295}},
    {.name = kNumberCaption, .kind = Label::kType, .place = {192, 11, 48, 16}, .caption = "产品编号", .tag = 1},
    {.name = kProductNumber, .kind = EditBox::kReadOnly, .place = {248, 11, 120, 16}},
    {.name = kNameCaption, .kind = Label::kType, .place = {192, 34, 48, 16}, .caption = "产品名称", .tag = 2},
    {.name = kProductName, .kind = EditBox::kReadOnly, .place = {248, 33, 120, 16}},
    {.name = kTypeCaption, .kind = Label::kType, .place = {192, 57, 48, 16}, .caption = "产品类型", .tag = 3},
    {.name = kProductType, .kind = EditBox::kReadOnly, .place = {248, 57, 120, 16}},
    {.name = kPriceCaption, .kind = Label::kType, .place = {192, 80, 48, 16}, .caption = "产品价格", .tag = 4},
    {.name = kProductPrice, .kind = EditBox::kReadOnly, .place = {248, 80, 120, 16}},
    {.name = kTimeCaption, .kind = Label::kType, .place = {192, 105, 48, 16}, .caption = "产品时间", .tag = 5},
    {.name = kProductTime, .kind = EditBox::kReadOnly, .place = {248, 105, 120, 16}},
    {.name = kDescriptionCaption, .kind = Label::kType, .place = {192, 131, 48, 16}, .caption = "产品介绍", .tag = 6},
    {.name = kDescription, .kind = EditBox::kReadOnlyMultiLine, .place = {248, 131, 264, 117}},
    {.name = kDownloadCaption, .kind = Label::kType, .place = {192, 256, 48, 16}, .caption = "下载地址", .tag = 7},
    {.name = kDownloadAddress, .kind = EditBox::kReadOnly, .place = {248, 256, 264, 16}},
    {.name = kPicture, .kind = PictureBox::kType, .place = {376, 11, 136, 109}},
    {.name = kBuyButton, .kind = Button::kSkinned, .place = {368, 298, 68, 22}, .caption = "订购产品"},
    {.name = kCloseButton, .kind = Button::kSkinned, .place = {446, 298, 68, 22}, .caption = "关闭"},
};

// The window table supplies the window's settings; the controls come from the table above.
WindowDesign design() {
    WindowDesign design = app::windowDesign(app::WindowId::Order);
    design.controls = kControls;
    return design;
}

} // namespace

OrderWindow::OrderWindow()
    : Window(design()) {
    on("", Event::Created, &OrderWindow::onOrderWindowCreated);
    on(kProductTree, Event::ItemExpanding, &OrderWindow::onOrderProductTypeExpanding);
    on(kProductTree, Event::SelectionChanged, &OrderWindow::onOrderProductSelected);
    on(kBuyButton, Event::Clicked, &OrderWindow::onOrderBuyClicked);
    on(kCloseButton, Event::Clicked, &OrderWindow::onOrderCloseClicked);
}

void OrderWindow::onOrderWindowCreated() {
    // The order matters: the frame copies the window's colour and the labels copy the frame's, so
    // the window's own is set first.
    setBackColor(app::ColorScheme::read("bg"));
    Control frame = control(kProductFrame);
    frame.setBackColor(backColor());
    for (int tag = 1; tag <= kTaggedLabels; ++tag)
        if (Control label = controlByTag(tag); label.exists())
            label.setBackColor(frame.backColor());

    // One node per category, where it first occurs. A category is compared with every text in the tree, the
    // placeholders' too, so "..." gets a node only as the first category.
    TreeBox tree = control<TreeBox>(kProductTree);
    // The categories A, B, A give one node for A and one for B, each with a placeholder child; the
    // third entry adds nothing.
    std::set<Text> inTree;
    const auto entries = app::softwareCatalog().snapshot();
    for (const app::CatalogEntry& entry : *entries) {
        if (!inTree.contains(entry.category)) {
            const int node = tree.addItem(TreeBox::kNoItem, entry.category);
            // A node needs a child before it can be expanded. The placeholder serves until
            // onOrderProductTypeExpanding puts the products in its place.
            tree.addItem(node, Text(kPlaceholderText), kPlaceholderValue);
            inTree.insert(entry.category);
            inTree.insert(Text(kPlaceholderText));
        }
        processMessages();
        // The pointer is only compared here; once the window has gone, the handler has to return
        // without using a member.
        if (!windowExists(this))
            return;
    }
}

// Empties the node and lists its category's products afresh. Clearing first removes the
// placeholder and keeps a second expansion from listing the products twice.
void OrderWindow::onOrderProductTypeExpanding(const EventArgs& args) {
    const int node = args.a;
    TreeBox tree = control<TreeBox>(kProductTree);
    // A first child stands directly after its node, and a deletion moves the next one up. With
    // children at 4 and 5 under node 3, item 4 is deleted twice, and the loop ends when the item
    // there has another parent.
    while (tree.parentIndex(node + 1) == node) {
        tree.deleteItem(node + 1);
        processMessages();
        if (!windowExists(this))
            return;
    }
    const Text category = tree.itemText(node);
    // The snapshot keeps the entries alive and in place, even if a message handled in the loop
    // replaces the catalogue.
    const auto entries = app::softwareCatalog().snapshot();
    for (const app::CatalogEntry& entry : *entries) {
        // An entry without a product name gives its category a node but no product below it. The
        // product number becomes the item's value, by which onOrderProductSelected finds the entry
        // again.
        if (entry.category == category && !entry.productName.empty())
            tree.addItem(node, entry.productName, entry.productNumber);
        processMessages();
        if (!windowExists(this))
            return;
    }
}

void OrderWindow::onOrderProductSelected() {
    const TreeBox tree = control<TreeBox>(kProductTree);
    const int current = tree.currentItem();
    if (current == TreeBox::kNoItem)
        return;
    // Numbers this selection. If selection 6 starts from a message handled while 5 is still
    // searching, the counter no longer equals 5, and 5 gives up without filling the boxes.
    const int selection = ++m_selections;
    const app::CatalogMatch match = app::matchCatalogEntry(
        tree.itemValue(current), [this, selection] { return windowExists(this) && selection == m_selections; });
    // Messages were handled meanwhile: the window may have gone, or a later selection have had its way.
    if (!windowExists(this) || selection != m_selections)
        return;
    // Stored before the entry is tested, so that a selection without a match is recorded as well.
    // The boxes then keep the product they showed before.
    orderWindowState().productIndex = match.position;
    if (!match.entry)
        return;
    const app::CatalogEntry& entry = *match.entry;
    control(kProductNumber).setText(valueToText(entry.productNumber));
    control(kProductName).setText(entry.productName);
    control(kProductType).setText(entry.category);
    control(kProductPrice).setText(entry.price);
    control(kDescription).setText(entry.description);
    control(kDownloadAddress).setText(entry.downloadUrl);
    control(kProductTime).setText(entry.productTime);
    fetchProductPicture(entry);
}

void OrderWindow::fetchProductPicture(const app::CatalogEntry& entry) {
    // Built here and captured by value, so that the worker needs neither the entry nor the window,
    // which may both be gone before the download ends.
    const Text address = service::buildAddress(app::serviceSiteAddress(), Text("/") + entry.picturePath);
    const int fetch = ++m_pictureFetches;
    PictureBox picture = control<PictureBox>(kPicture);
    // The picture box stands for its window: once it has gone, so has the window. A picture that arrives after a
    // later selection's fetch began is dropped, whichever finishes first.
    service::runDetachedRequest([address] { return httpGet(address); },
                                [this, picture, fetch](const Bytes& bytes) mutable {
                                    if (fetch == m_pictureFetches)
                                        picture.setPicture(bytes);
                                },
                                [picture] { return picture.exists(); });
}

void OrderWindow::onOrderBuyClicked() {
    // The texts come from the boxes, not from the tree, so the payment is for the product on show
    // even when the current item matches none.
    openPaymentWindow(control(kProductNumber).text(), control(kProductPrice).text());
}

void OrderWindow::onOrderCloseClicked() {
    destroyWindow(this);
}

void openOrderWindow() {
    loadWindow<OrderWindow>();
}

} // namespace velmora::ordering
