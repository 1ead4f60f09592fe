#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Design.h"

namespace velmora::platform {

// The toolbar: along the top of its parent, a row of icon buttons with tool-tips and separators. Positions count
// from 0, separators included; a click raises Clicked with a = the button's position. The design's items give one
// position per line: "-" for a separator, "tool-tip|icon file" for a button (the icon from the built-in art), or
// "tool-tip|icon file|caption" for a button that shows its caption beside its icon.
class ToolBar : public Control {
    static ControlWidget* create(const ControlDesign& design, ControlParent& parent);

public:
    static constexpr ControlType kType{"toolbar", &create};

    ToolBar() = default;
    // `control` as a tool bar.
    explicit ToolBar(const Control& control);

    int positionCount() const;
    // The tool-tip of the button at `position`; empty for a separator and outside the bar.
    Text buttonTip(int position) const;
    // What a user's click on the button at `position` does.
    void clickButton(int position);
};

} // namespace velmora::platform
