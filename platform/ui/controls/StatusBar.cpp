/*
 * Creates the status bar widget, hands it the design's items as its parts, and forwards later part
 * calls to it.
 */
#include "platform/ui/controls/StatusBar.h"

#include "platform/ui/controls/StatusBarWidget.h"

namespace velmora::platform {

ControlWidget* StatusBar::create(const ControlDesign& design, ControlParent& parent) {
    auto* bar = new StatusBarWidget(parent.widget);
    bar->setParts(design.items);
    return bar;
}

StatusBar::StatusBar(const Control& control)
    : Control(ofKind<StatusBarWidget>(control)) {}

// A result of 0 can also mean that the handle has no status bar widget behind it.
int StatusBar::partCount() const {
    const StatusBarWidget* bar = widgetAs<StatusBarWidget>();
    return bar ? bar->partCount() : 0;
}

Text StatusBar::partText(int part) const {
    const StatusBarWidget* bar = widgetAs<StatusBarWidget>();
    return bar ? bar->partText(part) : Text();
}

// Without a widget the text is dropped silently.
void StatusBar::setPartText(int part, const Text& text) {
    if (StatusBarWidget* bar = widgetAs<StatusBarWidget>())
        bar->setPartText(part, text);
}

} // namespace velmora::platform
