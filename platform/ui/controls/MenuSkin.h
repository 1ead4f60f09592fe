#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Design.h"

namespace velmora::platform {

// The menu-skin control of a design: it gives the window's menus their look and is never drawn itself.
class MenuSkin : public Control {
    static ControlWidget* create(const ControlDesign& design, ControlParent& parent);

public:
    static constexpr ControlType kType{"menu skin", &create};

    MenuSkin() = default;
    // `control` as a menu skin.
    explicit MenuSkin(const Control& control);
};

} // namespace velmora::platform
