/*
 * Puts a sunken divider widget behind a Control handle; the design goes unread, so nothing in it
 * alters the line.
 */
#include "platform/ui/controls/SeparatorLine.h"

#include "platform/ui/controls/SeparatorLineWidget.h"

namespace velmora::platform {

ControlWidget* SeparatorLine::create(const ControlDesign& /*design*/, ControlParent& parent) {
    return new SeparatorLineWidget(parent.widget);
}

SeparatorLine::SeparatorLine(const Control& control)
    : Control(ofKind<SeparatorLineWidget>(control)) {}

} // namespace velmora::platform
