#pragma once

#include "platform/ui/ControlWidget.h"

#include <QIcon>
#include <QTreeWidget>

#include <vector>

namespace velmora::platform {

// The tree box: items with a text and an integer value, numbered from 0 in display order (every item right before
// its children). Expanding a node raises ItemExpanding before its children show; the user moving the current item
// raises SelectionChanged. Nodes show a folder, the other items a product box of the tree's eleven icons.
class TreeBoxWidget : public QTreeWidget, public ControlWidget {
public:
    static constexpr int kNoItem = -1;
    static constexpr int kImageCount = 11;

    explicit TreeBoxWidget(QWidget* parent);

    QWidget* widget() override { return this; }

    int itemCount() const { return static_cast<int>(m_order.size()); }
    Text itemText(int index) const;
    int itemValue(int index) const;
    int addItem(int parent, const Text& text, int value);
    void deleteItem(int index);
    int parentIndex(int index) const;
    int currentItemIndex() const { return indexOf(currentItem()); }

    // The Qt item at `index`, nullptr outside the tree; and back.
    QTreeWidgetItem* treeItem(int index) const;
    int indexOf(const QTreeWidgetItem* item) const;
    const std::vector<QIcon>& images() const { return m_images; }

private:
    class Item;
    // While it lives, the current item moving is the tree's own doing, not the user's choice.
    class OwnChange;

    bool contains(int index) const { return index >= 0 && index < itemCount(); }
    void onItemExpanded(QTreeWidgetItem* expanded);
    void onItemCollapsed(QTreeWidgetItem* collapsed);
    const QIcon& iconFor(const Item& item) const;

    std::vector<Item*> m_order; // display order
    std::vector<QIcon> m_images;
    int m_ownChanges = 0;
    bool m_expanding = false;        // the expanding event is being handled
    Item* m_expandingNode = nullptr; // its node, until the handler deletes it
    bool m_showingChildren = false;  // the tree itself expands the node after the event
};

} // namespace velmora::platform
