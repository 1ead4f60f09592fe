#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Design.h"

namespace velmora::platform {

// The list view in report style. The design's items give the columns ("caption|width", one per line), its
// rows the first rows (cells separated by "|").
class ListView : public Control {
    static ControlWidget* create(const ControlDesign& design, ControlParent& parent);

public:
    static constexpr ControlType kType{"list view", &create};

    ListView() = default;
    // `control` as a list view.
    explicit ListView(const Control& control);

    int rowCount() const;
    // Empty outside the list.
    Text cellText(int row, int column) const;
    // The selected row, from 0; -1 for none.
    int selection() const;
    void setSelection(int row);
};

} // namespace velmora::platform
