/*
 * Creates the hypertext page's widget and lets a general control handle be taken as a hypertext
 * view.
 */
#include "platform/ui/controls/HypertextView.h"

#include "platform/ui/controls/HypertextViewWidget.h"

namespace velmora::platform {

ControlWidget* HypertextView::create(const ControlDesign& /*design*/, ControlParent& parent) {
    return new HypertextViewWidget(parent.widget);
}

HypertextView::HypertextView(const Control& control)
    : Control(ofKind<HypertextViewWidget>(control)) {}

} // namespace velmora::platform
