/*
 * Creates the picture box's widget and hands it picture bytes; with no such widget behind the
 * handle, setPicture does nothing.
 */
#include "platform/ui/controls/PictureBox.h"

#include "platform/ui/controls/PictureBoxWidget.h"

namespace velmora::platform {

ControlWidget* PictureBox::create(const ControlDesign& /*design*/, ControlParent& parent) {
    return new PictureBoxWidget(parent.widget);
}

PictureBox::PictureBox(const Control& control)
    : Control(ofKind<PictureBoxWidget>(control)) {}

void PictureBox::setPicture(const Bytes& bytes) {
    if (PictureBoxWidget* box = widgetAs<PictureBoxWidget>())
        box->setPicture(bytes);
}

} // namespace velmora::platform
