/*
 * Turns off background filling and requests a translucent background when the label is
 * constructed.
 */
#include "platform/ui/controls/TransparentLabelWidget.h"

namespace velmora::platform {

TransparentLabelWidget::TransparentLabelWidget(QWidget* parent)
    : LabelWidget(parent) {
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
}

} // namespace velmora::platform
