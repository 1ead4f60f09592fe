#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Design.h"

namespace velmora::platform {

// The roll-up menu: groups under header bars, one rolled open at a time, each holding items that show a caption
// and carry an integer value. Items are numbered from 0 across the whole menu, in the order they were added; a
// click raises ItemClicked with a = the item's index and b = its group. The design's items hold "[name]" lines for
// groups and plain lines for the items of the group above them.
class RollMenu : public Control {
    static ControlWidget* create(const ControlDesign& design, ControlParent& parent);

public:
    static constexpr ControlType kType{"roll-up menu", &create};

    RollMenu() = default;
    // `control` as a roll menu.
    explicit RollMenu(const Control& control);

    // -1 removes the items of every group; the groups stay.
    void removeItems(int group);
    // A group outside the menu's groups means the first one. `picture` 0 shows the caption alone, any other the
    // item picture; `enabled` 0 shows the item greyed.
    void addItem(const Text& caption, int group, int picture, int enabled, int value);
    int itemCount() const;
    // Empty, or 0, outside the menu.
    Text itemCaption(int index) const;
    int itemValue(int index) const;
    // The item the user clicked last; -1 before any click or once that item has gone.
    int clickedItem() const;
    // What a user's click on the item does.
    void clickItem(int index);
    int groupCount() const;
    Text groupName(int group) const;
    // The area behind the items; the back colour is the headers' and the frame's.
    Color fillColor() const;
    void setFillColor(Color color);
};

} // namespace velmora::platform
