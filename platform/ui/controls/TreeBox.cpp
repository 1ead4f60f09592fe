/*
 * Passes the calls of a tree box handle to its TreeBoxWidget, which holds the items and their
 * numbering. Each call looks the widget up anew and, without one, answers kNoItem, 0 or an empty
 * text, or does nothing.
 */
#include "platform/ui/controls/TreeBox.h"

#include "platform/ui/controls/TreeBoxWidget.h"

namespace velmora::platform {

// The widget's indexes are returned unchanged, so both classes must mean "no item" by the same
// number.
static_assert(TreeBox::kNoItem == TreeBoxWidget::kNoItem);

ControlWidget* TreeBox::create(const ControlDesign& /*design*/, ControlParent& parent) {
    return new TreeBoxWidget(parent.widget);
}

TreeBox::TreeBox(const Control& control)
    : Control(ofKind<TreeBoxWidget>(control)) {}

int TreeBox::itemCount() const {
    const TreeBoxWidget* tree = widgetAs<TreeBoxWidget>();
    return tree ? tree->itemCount() : 0;
}

Text TreeBox::itemText(int index) const {
    const TreeBoxWidget* tree = widgetAs<TreeBoxWidget>();
    return tree ? tree->itemText(index) : Text();
}

int TreeBox::itemValue(int index) const {
    const TreeBoxWidget* tree = widgetAs<TreeBoxWidget>();
    return tree ? tree->itemValue(index) : 0;
}

int TreeBox::addItem(int parent, const Text& text, std::optional<int> value) {
    TreeBoxWidget* tree = widgetAs<TreeBoxWidget>();
    // A missing value becomes kDefaultValue here, since the widget takes a plain int; itemValue
    // then returns that number.
    return tree ? tree->addItem(parent, text, value.value_or(kDefaultValue)) : kNoItem;
}

void TreeBox::deleteItem(int index) {
    if (TreeBoxWidget* tree = widgetAs<TreeBoxWidget>())
        tree->deleteItem(index);
}

int TreeBox::parentIndex(int index) const {
    const TreeBoxWidget* tree = widgetAs<TreeBoxWidget>();
    return tree ? tree->parentIndex(index) : kNoItem;
}

int TreeBox::currentItem() const {
    const TreeBoxWidget* tree = widgetAs<TreeBoxWidget>();
    return tree ? tree->currentItemIndex() : kNoItem;
}

} // namespace velmora::platform
