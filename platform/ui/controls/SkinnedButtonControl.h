#pragma once

#include "platform/ui/controls/ButtonControl.h"

namespace velmora::platform {

// The skinned push button: a flat face with a soft blue gradient, drawn by the program.
class SkinnedButtonControl : public ButtonControl {
public:
    explicit SkinnedButtonControl(QWidget* parent);
};

} // namespace velmora::platform
