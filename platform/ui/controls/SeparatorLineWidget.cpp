/*
 * Sets up a QFrame to draw itself as a sunken horizontal line.
 */
#include "platform/ui/controls/SeparatorLineWidget.h"

namespace velmora::platform {

SeparatorLineWidget::SeparatorLineWidget(QWidget* parent)
    : QFrame(parent) {
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
}

} // namespace velmora::platform
