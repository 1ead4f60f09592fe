#pragma once

#include "platform/ui/ControlWidget.h"

#include <QIcon>
#include <QTimer>
#include <QWidget>

#include <vector>

class QScrollBar;
class QStyleOptionToolButton;

namespace velmora::platform {

// The roll-up menu: groups under header bars, one rolled open at a time, each holding items that show a caption
// and carry an integer value. Items are numbered from 0 across the whole menu, in the order they were added; a
// click raises ItemClicked with a = the item's index and b = its group. The design's items hold "[name]" lines for
// groups and plain lines for the items of the group above them.
//
// Items are data drawn by the menu itself, not widgets: a menu of ten thousand items costs what it draws. A header
// shows only for a named group that holds items; headers sit above and below the open group's items, never on them.
class RollMenuWidget : public QWidget, public ControlWidget {
public:
    explicit RollMenuWidget(QWidget* parent);

    QWidget* widget() override { return this; }
    void setDesignItems(std::string_view itemsUtf8);

    // The back colour shows in the headers and the frame; the fill colour behind the items.
    Color fillColor() const { return m_fill; }
    void setFillColor(Color color);

    int addGroup(const Text& name);
    int groupCount() const { return static_cast<int>(m_groups.size()); }
    Text groupName(int group) const;
    // A group outside the menu's groups means the first one. `picture` 0 shows the caption alone, any other the
    // item picture; `enabled` 0 shows the item greyed.
    void addItem(const Text& caption, int group, int picture, int enabled, int value);
    // -1 removes the items of every group; the groups stay.
    void removeItems(int group);
    int itemCount() const { return static_cast<int>(m_items.size()); }
    Text itemCaption(int index) const;
    int itemValue(int index) const;
    int itemGroup(int index) const;
    // The item the user clicked last; -1 before any click or once that item has gone.
    int clickedItem() const { return m_clicked; }
    void clickItem(int index);

    int openGroup() const { return m_open; }
    void rollOpen(int group);
    // The part of the menu where the item shows; empty while its group is rolled up or it is scrolled out of sight.
    QRect itemRect(int index);
    // Where the group's header bar is drawn; empty when it shows none.
    QRect headerRect(int group);
    // Rolls the item's group open and scrolls the item into sight.
    void showItem(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Item {
        Text caption;
        int group = 0;
        int value = 0;
        bool picture = false;
        bool enabled = true;
    };
    struct Group {
        Text name;
        std::vector<int> items; // menu indices, in the order added
        std::vector<int> tops;  // each item's top within the group's list
        int height = 0;         // of the whole list, margins included
    };
    // What the mouse is over or pressed on: an item, a header, or nothing.
    struct Spot {
        int item = -1;
        int group = -1;
        friend bool operator==(const Spot&, const Spot&) = default;
    };
    struct Layout {
        std::vector<QRect> headers; // per group; empty where none shows
        QRect list;                 // the open group's items, scroll bar included
        bool scrolls = false;
    };

    void measure();
    int itemHeight(const Item& item) const;
    // Where the item stands in its group's list (the lists are in item order).
    static int positionInGroup(const Group& group, int index);
    // The item's place in the viewport, its top given from the viewport's top.
    QRect itemRectAt(const QRect& viewport, int top, const Item& item) const;
    void appendToGroup(int index);
    void rebuildGroups();
    bool headerShown(int group) const;
    const Layout& layout();
    void invalidateLayout();
    void syncScrollBar();
    // Brings the scroll bar up to date now when a burst of items left it behind.
    void flushScrollBar();
    int scrollOffset() const;
    QRect listViewport();
    Spot spotAt(const QPoint& point);
    void setHover(const Spot& spot);
    void setCurrent(int item);
    // A bar or an item drawn as a flat tool button of the style, neither hovered nor focused yet.
    QStyleOptionToolButton buttonOption(const QRect& rect, const QString& caption) const;
    QStyleOptionToolButton itemOption(const Item& item, int index, const QRect& rect) const;

    std::vector<Group> m_groups;
    std::vector<Item> m_items;
    Color m_fill = kNoColor;
    int m_clicked = -1;
    int m_open = -1;
    int m_current = -1; // the keyboard's item
    Spot m_hover;
    Spot m_pressed;

    QIcon m_icon;
    int m_headerHeight = 0;
    int m_pictureItemHeight = 0;
    QScrollBar* m_scrollBar = nullptr;
    Layout m_layout;
    bool m_layoutValid = false;
    // Items added in a burst move the scroll bar a few times a second, not once per item.
    QTimer m_scrollBarSync;
};

} // namespace velmora::platform
