/*
 * Sets up a label, at construction, to leave its own background unfilled and translucent.
 */
#include "platform/ui/controls/TransparentLabelControl.h"

namespace velmora::platform {

TransparentLabelControl::TransparentLabelControl(QWidget* parent)
    : LabelControl(parent) {
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
}

} // namespace velmora::platform
