#pragma once

#include "platform/ui/ControlWidget.h"

namespace velmora::platform {

// Makes the control of a design row inside `parent`, placed, captioned and coloured as designed.
ControlWidget* createControl(const ControlDesign& design, QWidget* parent, ControlWidget::EventSink sink);

} // namespace velmora::platform
