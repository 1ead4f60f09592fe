/*
 * Creates a TitleLabelWidget, using nothing of the design itself, and wraps existing controls of
 * that kind in a typed handle.
 */
#include "platform/ui/controls/TitleLabel.h"

#include "platform/ui/controls/TitleLabelWidget.h"

namespace velmora::platform {

ControlWidget* TitleLabel::create(const ControlDesign& /*design*/, ControlParent& parent) {
    return new TitleLabelWidget(parent.widget);
}

TitleLabel::TitleLabel(const Control& control)
    : Control(ofKind<TitleLabelWidget>(control)) {}

} // namespace velmora::platform
