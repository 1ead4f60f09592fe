#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Design.h"

namespace velmora::platform {

// A sunken horizontal line across its box; it only divides.
class SeparatorLine : public Control {
    static ControlWidget* create(const ControlDesign& design, ControlParent& parent);

public:
    static constexpr ControlType kType{"separator line", &create};

    SeparatorLine() = default;
    // `control` as a separator line.
    explicit SeparatorLine(const Control& control);
};

} // namespace velmora::platform
