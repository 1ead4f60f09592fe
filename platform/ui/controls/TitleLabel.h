#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Design.h"

namespace velmora::platform {

// A title line: a caption in bold 宋体, 16 pixels high.
class TitleLabel : public Control {
    static ControlWidget* create(const ControlDesign& design, ControlParent& parent);

public:
    static constexpr ControlType kType{"title label", &create};

    TitleLabel() = default;
    // `control` as a title label.
    explicit TitleLabel(const Control& control);
};

} // namespace velmora::platform
