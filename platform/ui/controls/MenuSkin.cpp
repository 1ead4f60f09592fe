#include "platform/ui/controls/MenuSkin.h"

#include "platform/ui/controls/MenuSkinWidget.h"

namespace velmora::platform {

ControlWidget* MenuSkin::create(const ControlDesign& /*design*/, ControlParent& parent) {
    return new MenuSkinWidget(parent.widget);
}

MenuSkin::MenuSkin(const Control& control)
    : Control(ofKind<MenuSkinWidget>(control)) {}

MenuSkinWidget* MenuSkin::widget() const {
    return static_cast<MenuSkinWidget*>(controlWidget());
}

} // namespace velmora::platform
