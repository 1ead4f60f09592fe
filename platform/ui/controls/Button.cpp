/*
 * Creates the plain or the skinned push button as a child of the parent's widget, and views an
 * existing control as a button through the ButtonWidget kind.
 */
#include "platform/ui/controls/Button.h"

#include "platform/ui/controls/ButtonWidget.h"
#include "platform/ui/controls/SkinnedButtonWidget.h"

namespace velmora::platform {

ControlWidget* Button::create(const ControlDesign& /*design*/, ControlParent& parent) {
    return new ButtonWidget(parent.widget);
}

ControlWidget* Button::createSkinned(const ControlDesign& /*design*/, ControlParent& parent) {
    return new SkinnedButtonWidget(parent.widget);
}

Button::Button(const Control& control)
    : Control(ofKind<ButtonWidget>(control)) {}

} // namespace velmora::platform
