/*
 * Creates the group box under the parent's widget and views an existing control as one through its
 * widget kind.
 */
#include "platform/ui/controls/GroupBox.h"

#include "platform/ui/controls/GroupBoxWidget.h"

namespace velmora::platform {

ControlWidget* GroupBox::create(const ControlDesign& /*design*/, ControlParent& parent) {
    return new GroupBoxWidget(parent.widget);
}

GroupBox::GroupBox(const Control& control)
    : Control(ofKind<GroupBoxWidget>(control)) {}

} // namespace velmora::platform
