#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Design.h"

#include <limits>
#include <optional>

namespace velmora::platform {

// The tree box: items that show a text and carry an integer value, each under a parent item or at the top level.
// Items are numbered from 0 in display order: every item comes right before its children, the children of one
// parent in the order they were added; adding or deleting an item moves the numbers of the items after it.
// Expanding a node raises ItemExpanding (a = the node's index) before its children show, and while that handler runs
// no other node opens; the user moving the current item raises SelectionChanged (a = its index), the program's own
// changes do not. Items show icons of the tree's own list of eleven.
class TreeBox : public Control {
    static ControlWidget* create(const ControlDesign& design, ControlParent& parent);

public:
    static constexpr ControlType kType{"tree box", &create};

    // The parent of a top-level item, and what the index operations answer where there is no item.
    static constexpr int kNoItem = -1;
    // The value of an item added without one.
    static constexpr int kDefaultValue = std::numeric_limits<int>::min();

    TreeBox() = default;
    // `control` as a tree box.
    explicit TreeBox(const Control& control);

    // All levels together.
    int itemCount() const;
    // Empty outside the tree.
    Text itemText(int index) const;
    // 0 outside the tree.
    int itemValue(int index) const;
    // Adds an item after the present children of `parent`, or after every item when `parent` is kNoItem or no item's
    // index. Returns the new item's index (kNoItem once the tree is gone).
    int addItem(int parent, const Text& text, std::optional<int> value = std::nullopt);
    // The item goes with its children; nothing happens outside the tree.
    void deleteItem(int index);
    // kNoItem for a top-level item and outside the tree.
    int parentIndex(int index) const;
    // kNoItem for none.
    int currentItem() const;
};

} // namespace velmora::platform
