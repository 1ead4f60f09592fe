/*
 * Passes the calls of a timer handle to its TimerWidget, which create starts with the design's
 * interval. Without such a widget interval() is 0 and the other member calls do nothing.
 */
#include "platform/ui/controls/Timer.h"

#include "platform/ui/controls/TimerWidget.h"

namespace velmora::platform {

ControlWidget* Timer::create(const ControlDesign& design, ControlParent& parent) {
    auto* timer = new TimerWidget(parent.widget);
    timer->setInterval(design.interval);
    return timer;
}

Timer::Timer(const Control& control)
    : Control(ofKind<TimerWidget>(control)) {}

int Timer::interval() const {
    const TimerWidget* timer = widgetAs<TimerWidget>();
    return timer ? timer->interval() : 0;
}

void Timer::setInterval(int milliseconds) {
    if (TimerWidget* timer = widgetAs<TimerWidget>())
        timer->setInterval(milliseconds);
}

void Timer::tick() {
    if (TimerWidget* timer = widgetAs<TimerWidget>())
        timer->tick();
}

// Static, so it needs no handle and reaches all TimerWidgets at once.
void Timer::setRealTicks(bool on) {
    TimerWidget::setRealTicks(on);
}

} // namespace velmora::platform
