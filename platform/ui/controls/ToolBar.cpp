/*
 * Passes the calls of a toolbar handle to its ToolBarWidget, which create fills from the design's
 * items. Without such a widget the bar counts 0 positions, tips are empty and clicks do nothing.
 */
#include "platform/ui/controls/ToolBar.h"

#include "platform/ui/controls/ToolBarWidget.h"

namespace velmora::platform {

ControlWidget* ToolBar::create(const ControlDesign& design, ControlParent& parent) {
    auto* bar = new ToolBarWidget(parent.widget);
    bar->setButtons(design.items);
    return bar;
}

ToolBar::ToolBar(const Control& control)
    : Control(ofKind<ToolBarWidget>(control)) {}

int ToolBar::positionCount() const {
    const ToolBarWidget* bar = widgetAs<ToolBarWidget>();
    return bar ? bar->positionCount() : 0;
}

Text ToolBar::buttonTip(int position) const {
    const ToolBarWidget* bar = widgetAs<ToolBarWidget>();
    return bar ? bar->buttonTip(position) : Text();
}

// The click is reported through the widget's event, without any mouse input.
void ToolBar::clickButton(int position) {
    if (ToolBarWidget* bar = widgetAs<ToolBarWidget>())
        bar->clickButton(position);
}

} // namespace velmora::platform
