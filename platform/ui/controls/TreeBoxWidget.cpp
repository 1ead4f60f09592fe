/*
 * Keeps the Qt items in a second, flat list, m_order, in display order, so that an index finds its
 * item directly. addItem and deleteItem change the Qt tree, that list and the ancestors'
 * descendant counts together; the counts make each subtree one unbroken range of the list. An
 * expanding node is folded again, its event raised, and then opened unless the handler deleted it.
 * Changes made under an OwnChange raise no SelectionChanged.
 */
#include "platform/ui/controls/TreeBoxWidget.h"

#include "platform/ui/QtText.h"

#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPolygon>

#include <algorithm>

namespace velmora::platform {

class TreeBoxWidget::Item : public QTreeWidgetItem {
public:
    Item(const Text& itemText, int itemValue)
        : label(itemText)
        , value(itemValue) {
        setText(0, toQString(itemText));
    }

    // The cast holds only while each item in the tree is made as an Item, as addItem does.
    Item* parentItem() const { return static_cast<Item*>(parent()); }

    // The text as given, which itemText returns without converting back from Qt's copy.
    Text label;
    int value = 0;
    // Items on all levels below this one, not just its children.
    int descendants = 0;
};

// Counts instead of setting a flag, so nested scopes stay silent until the outermost one ends.
// Copying is barred because a copy would lower the count without having raised it.
class TreeBoxWidget::OwnChange {
public:
    explicit OwnChange(TreeBoxWidget& tree)
        : m_tree(tree) {
        ++m_tree.m_ownChanges;
    }
    ~OwnChange() { --m_tree.m_ownChanges; }
    OwnChange(const OwnChange&) = delete;
    OwnChange& operator=(const OwnChange&) = delete;

private:
    TreeBoxWidget& m_tree;
};

namespace {

constexpr int kClosedFolder = 0;
constexpr int kOpenFolder = 1;
constexpr int kFirstProductBox = 2;

// Image `number` of the list: a closed and an open folder, then a product box in nine colours.
QIcon drawImage(int number) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    if (number == kClosedFolder || number == kOpenFolder) {
        const QColor body(0xF0, 0xC0, 0x50);
        painter.setPen(QColor(0xA0, 0x74, 0x18));
        painter.setBrush(body.darker(108));
        painter.drawRect(1, 2, 6, 3);
        painter.setBrush(body);
        // A one-pixel outline reaches a pixel beyond the given width and height, so this body ends
        // at x 14 and y 14.
        painter.drawRect(1, 4, 13, 10);
        if (number == kOpenFolder) {
            painter.setBrush(body.lighter(118));
            painter.drawPolygon(QPolygon({QPoint(1, 14), QPoint(4, 8), QPoint(15, 8), QPoint(12, 14)}));
        }
        return QIcon(pixmap);
    }
    // Hues lie 40 degrees apart: image 2 has hue 0, image 10 hue 320.
    const QColor face = QColor::fromHsv((number - kFirstProductBox) * 40, 140, 225);
    painter.setPen(face.darker(180));
    painter.setBrush(face.lighter(125));
    painter.drawPolygon(QPolygon({QPoint(1, 5), QPoint(4, 2), QPoint(14, 2), QPoint(11, 5)}));
    painter.setBrush(face.darker(115));
    painter.drawPolygon(QPolygon({QPoint(11, 5), QPoint(14, 2), QPoint(14, 11), QPoint(11, 14)}));
    painter.setBrush(face);
    painter.drawRect(1, 5, 10, 9);
    return QIcon(pixmap);
}

} // namespace

TreeBoxWidget::TreeBoxWidget(QWidget* parent)
    : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(16, 16));
    for (int number = 0; number < kImageCount; ++number)
        m_images.push_back(drawImage(number));
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { onItemExpanded(item); });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) { onItemCollapsed(item); });
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        // The current item can become null, which is reported as kNoItem.
        if (m_ownChanges == 0)
            raiseEvent(Event::SelectionChanged, {indexOf(current)});
    });
}

Text TreeBoxWidget::itemText(int index) const {
    return contains(index) ? m_order[static_cast<std::size_t>(index)]->label : Text();
}

int TreeBoxWidget::itemValue(int index) const {
    return contains(index) ? m_order[static_cast<std::size_t>(index)]->value : 0;
}

int TreeBoxWidget::addItem(int parent, const Text& text, int value) {
    OwnChange own(*this);
    auto* item = new Item(text, value);
    if (!contains(parent)) {
        addTopLevelItem(item);
        // Set once the item is in the tree, because iconFor chooses by whether it has a parent.
        item->setIcon(0, iconFor(*item));
        m_order.push_back(item);
        return itemCount() - 1;
    }
    Item* above = m_order[static_cast<std::size_t>(parent)];
    // Just past the parent's whole subtree, worked out before the counts change: a parent at 2
    // with 3 descendants fills 2 to 5, so the new item gets 6.
    const int index = parent + 1 + above->descendants;
    above->addChild(item);
    item->setIcon(0, iconFor(*item));
    // Every level up to the top gains one, or later inserts and deletes would cut the list in the
    // wrong place.
    for (Item* ancestor = above; ancestor; ancestor = ancestor->parentItem())
        ++ancestor->descendants;
    m_order.insert(m_order.begin() + index, item);
    return index;
}

void TreeBoxWidget::deleteItem(int index) {
    if (!contains(index))
        return;
    // Deleting can move the current item, which is not the user's choice.
    OwnChange own(*this);
    Item* item = m_order[static_cast<std::size_t>(index)];
    const int gone = 1 + item->descendants;
    for (Item* ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem())
        ancestor->descendants -= gone;
    const auto first = m_order.begin() + index;
    // The node being expanded may be this item or lie anywhere below it; clearing the pointer
    // tells onItemExpanded not to touch it again.
    if (std::find(first, first + gone, m_expandingNode) != first + gone)
        m_expandingNode = nullptr;
    // The whole subtree leaves the list before delete, which destroys the child items too, so no
    // dangling pointers stay in it.
    m_order.erase(first, first + gone);
    delete item;
}

int TreeBoxWidget::parentIndex(int index) const {
    if (!contains(index))
        return kNoItem;
    const Item* parent = m_order[static_cast<std::size_t>(index)]->parentItem();
    if (!parent)
        return kNoItem;
    // The parent comes before its children, usually right before.
    for (int i = index - 1; i >= 0; --i)
        if (m_order[static_cast<std::size_t>(i)] == parent)
            return i;
    return kNoItem;
}

QTreeWidgetItem* TreeBoxWidget::treeItem(int index) const {
    return contains(index) ? m_order[static_cast<std::size_t>(index)] : nullptr;
}

int TreeBoxWidget::indexOf(const QTreeWidgetItem* item) const {
    if (!item)
        return kNoItem;
    // A linear search, so its cost grows with the tree.
    const auto found = std::find(m_order.begin(), m_order.end(), item);
    return found == m_order.end() ? kNoItem : static_cast<int>(found - m_order.begin());
}

void TreeBoxWidget::onItemExpanded(QTreeWidgetItem* expanded) {
    auto* node = static_cast<Item*>(expanded);
    // The expandItem call at the end of this method comes back here through the signal; only the
    // icon is left to do then.
    if (m_showingChildren) {
        node->setIcon(0, iconFor(*node));
        return;
    }
    // The children show once the expanding event has been handled, so that its handler can rebuild them first: the
    // node folds again until then. While one node's handler runs no other node opens.
    {
        // The block ends this scope before the event is raised, so current item moves during the
        // handler are still reported.
        OwnChange own(*this);
        collapseItem(node);
    }
    if (m_expanding)
        return;
    // The handler may destroy the tree, so no member may be touched after the event until this
    // pointer is checked.
    const QPointer<TreeBoxWidget> self(this);
    m_expanding = true;
    m_expandingNode = node;
    raiseEvent(Event::ItemExpanding, {indexOf(node)});
    if (!self)
        return;
    m_expanding = false;
    // Null when the handler deleted the node or one above it. Its index may have changed
    // meanwhile, so the pointer is used.
    Item* still = std::exchange(m_expandingNode, nullptr);
    if (!still)
        return;
    OwnChange own(*this);
    m_showingChildren = true;
    expandItem(still);
    m_showingChildren = false;
}

void TreeBoxWidget::onItemCollapsed(QTreeWidgetItem* collapsed) {
    collapsed->setIcon(0, iconFor(*static_cast<Item*>(collapsed)));
}

const QIcon& TreeBoxWidget::iconFor(const Item& item) const {
    // Any top-level item gets a folder, with or without children; an item below never does, even
    // when it has children.
    if (!item.parent())
        return m_images[item.isExpanded() ? kOpenFolder : kClosedFolder];
    const int colours = kImageCount - kFirstProductBox;
    // The remainder of a negative value is negative in C++, so the nine colours are added before
    // the second remainder: value 10 gives 1 and image 3, value -1 gives 8 and image 10.
    return m_images[static_cast<std::size_t>(kFirstProductBox + ((item.value % colours) + colours) % colours)];
}

} // namespace velmora::platform
