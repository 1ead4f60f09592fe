/*
 * Creates the menu skin's widget, which stays hidden even when asked to show, and converts general
 * handles.
 */
#include "platform/ui/controls/MenuSkin.h"

#include "platform/ui/controls/MenuSkinWidget.h"

namespace velmora::platform {

ControlWidget* MenuSkin::create(const ControlDesign& /*design*/, ControlParent& parent) {
    return new MenuSkinWidget(parent.widget);
}

MenuSkin::MenuSkin(const Control& control)
    : Control(ofKind<MenuSkinWidget>(control)) {}

} // namespace velmora::platform
