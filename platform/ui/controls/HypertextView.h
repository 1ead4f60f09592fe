#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Design.h"

namespace velmora::platform {

// A read-only view of a hypertext page; blank until it is given a page.
class HypertextView : public Control {
    static ControlWidget* create(const ControlDesign& design, ControlParent& parent);

public:
    static constexpr ControlType kType{"hypertext view", &create};

    HypertextView() = default;
    // `control` as a hypertext view.
    explicit HypertextView(const Control& control);
};

} // namespace velmora::platform
