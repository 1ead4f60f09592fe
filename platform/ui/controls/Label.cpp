/*
 * Creates the plain and the transparent label, which differ only in the widget made here, and
 * hands picture bytes on.
 */
#include "platform/ui/controls/Label.h"

#include "platform/ui/controls/LabelWidget.h"
#include "platform/ui/controls/TransparentLabelWidget.h"

namespace velmora::platform {

ControlWidget* Label::create(const ControlDesign& /*design*/, ControlParent& parent) {
    return new LabelWidget(parent.widget);
}

ControlWidget* Label::createTransparent(const ControlDesign& /*design*/, ControlParent& parent) {
    return new TransparentLabelWidget(parent.widget);
}

Label::Label(const Control& control)
    : Control(ofKind<LabelWidget>(control)) {}

// Does nothing when no LabelWidget stands behind the handle.
void Label::setPicture(const Bytes& bytes) {
    if (LabelWidget* label = widgetAs<LabelWidget>())
        label->setPicture(bytes);
}

} // namespace velmora::platform
