#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Design.h"

namespace velmora::platform {

// A frame with a caption around other controls.
class GroupBox : public Control {
    static ControlWidget* create(const ControlDesign& design, ControlParent& parent);

public:
    static constexpr ControlType kType{"group box", &create};

    GroupBox() = default;
    // `control` as a group box.
    explicit GroupBox(const Control& control);
};

} // namespace velmora::platform
