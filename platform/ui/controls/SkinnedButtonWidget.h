#pragma once

#include "platform/ui/controls/ButtonWidget.h"

namespace velmora::platform {

// The skinned push button: a flat face with a soft blue gradient, drawn by the program.
class SkinnedButtonWidget : public ButtonWidget {
public:
    explicit SkinnedButtonWidget(QWidget* parent);
};

} // namespace velmora::platform
