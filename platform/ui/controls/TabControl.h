#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Design.h"

namespace velmora::platform {

// Pages named by the design's items, one per line; child controls sit on a page. Pages without names are
// switched by the program alone and show no header strip.
class TabControl : public Control {
    static ControlWidget* create(const ControlDesign& design, ControlParent& parent);

public:
    static constexpr ControlType kType{"tab control", &create};

    TabControl() = default;
    // `control` as a tab control.
    explicit TabControl(const Control& control);

    // The page shown, from 0.
    int page() const;
    void setPage(int page);
    // Where a page shows inside the tab at its present size: below the page names and inside the frame. A control
    // on a page shows whole only within it. It holds while the tab is hidden too.
    Place pageArea() const;
};

} // namespace velmora::platform
