#pragma once

#include "platform/ui/ControlWidget.h"

#include <QWidget>

#include <vector>

class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace velmora::platform {

// The roll-up menu: groups under header bars, one rolled open at a time, each holding items that show a caption
// and carry an integer value. Items are numbered from 0 across the whole menu, in the order they were added; a
// click raises ItemClicked with a = the item's index and b = its group. The design's items hold "[name]" lines for
// groups and plain lines for the items of the group above them.
class RollMenuWidget : public QWidget, public ControlWidget {
public:
    explicit RollMenuWidget(QWidget* parent);

    QWidget* widget() override { return this; }
    void setDesignItems(std::string_view itemsUtf8);

    // Back colour: the headers and the frame; fill colour: the area behind the items.
    void setBackColor(Color color) override;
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
    QWidget* itemWidget(int index) const;
    // The item the user clicked last; -1 before any click or once that item has gone.
    int clickedItem() const { return m_clicked; }
    void clickItem(int index);

    int openGroup() const { return m_open; }
    void rollOpen(int group);

private:
    struct Group {
        Text name;
        QToolButton* header = nullptr;
        QScrollArea* area = nullptr;
        QWidget* panel = nullptr;
        QVBoxLayout* panelLayout = nullptr;
    };
    struct Item {
        Text caption;
        int group = 0;
        int value = 0;
        QToolButton* button = nullptr;
    };

    void paintPanel(QWidget* panel) const;
    int itemIndexOf(const QToolButton* button) const;

    QVBoxLayout* m_layout = nullptr;
    std::vector<Group> m_groups;
    std::vector<Item> m_items;
    Color m_fill = kNoColor;
    int m_clicked = -1;
    int m_open = -1;
};

} // namespace velmora::platform
