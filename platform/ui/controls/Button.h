#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Design.h"

namespace velmora::platform {

// A push button, plain or skinned (a flat face the program draws).
class Button : public Control {
    static ControlWidget* create(const ControlDesign& design, ControlParent& parent);
    static ControlWidget* createSkinned(const ControlDesign& design, ControlParent& parent);

public:
    static constexpr ControlType kType{"button", &create};
    static constexpr ControlType kSkinned{"skinned button", &createSkinned};

    Button() = default;
    // `control` as a button.
    explicit Button(const Control& control);
};

} // namespace velmora::platform
