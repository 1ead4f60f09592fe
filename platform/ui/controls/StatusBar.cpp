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

StatusBarWidget* StatusBar::widget() const {
    return static_cast<StatusBarWidget*>(controlWidget());
}

int StatusBar::partCount() const {
    const StatusBarWidget* bar = widget();
    return bar ? bar->partCount() : 0;
}

Text StatusBar::partText(int part) const {
    const StatusBarWidget* bar = widget();
    return bar ? bar->partText(part) : Text();
}

void StatusBar::setPartText(int part, const Text& text) {
    if (StatusBarWidget* bar = widget())
        bar->setPartText(part, text);
}

} // namespace velmora::platform
