#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Design.h"

namespace velmora::platform {

// The editable drop-down combo box and the drop-down list: items numbered from 0, each with an integer. The
// design's items give the first items, one per line. Only the user's choice raises SelectionChanged.
class ComboBox : public Control {
    static ControlWidget* createEditable(const ControlDesign& design, ControlParent& parent);
    static ControlWidget* createDropDownList(const ControlDesign& design, ControlParent& parent);

public:
    static constexpr ControlType kEditable{"editable combo box", &createEditable};
    static constexpr ControlType kDropDownList{"drop-down list", &createDropDownList};

    ComboBox() = default;
    // `control` as a combo box.
    explicit ComboBox(const Control& control);

    void clear();
    // Appends an item; none is chosen by it, not even the first.
    void addItem(const Text& text, int data = 0);
    // Empty outside the list.
    Text itemText(int index) const;
    // 0 outside the list.
    int itemData(int index) const;
    int count() const;
    // -1 for none.
    int selection() const;
    // An index outside the list selects nothing; the editable box keeps its text then.
    void setSelection(int index);
};

} // namespace velmora::platform
