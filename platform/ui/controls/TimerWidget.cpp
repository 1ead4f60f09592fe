/*
 * Hides itself and turns the timeouts of a QTimer into Timer events, under one switch shared by
 * all timers of the program.
 */
#include "platform/ui/controls/TimerWidget.h"

#include <algorithm>

namespace velmora::platform {
namespace {

bool realTicks = true;

} // namespace

TimerWidget::TimerWidget(QWidget* parent)
    : QWidget(parent) {
    QWidget::setVisible(false);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // With real ticks off the timer runs on without raising anything. An unhandled event stops
        // only m_timer; m_interval stays, so tick() still works and setInterval can start it
        // again.
        if (realTicks && !raiseEvent(Event::Timer))
            m_timer.stop();
    });
}

void TimerWidget::tick() {
    if (m_interval > 0)
        raiseEvent(Event::Timer);
}

void TimerWidget::setRealTicks(bool on) {
    realTicks = on;
}

void TimerWidget::setInterval(int milliseconds) {
    m_interval = std::max(0, milliseconds);
    if (m_interval == 0)
        m_timer.stop();
    else
        m_timer.start(m_interval);
}

} // namespace velmora::platform
