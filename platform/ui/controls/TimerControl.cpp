/*
 * A hidden widget whose QTimer raises Event::Timer at each timeout; a positive interval starts the
 * count afresh, 0 or less stops it.
 */
#include "platform/ui/controls/TimerControl.h"

namespace velmora::platform {

TimerControl::TimerControl(QWidget* parent)
    : QWidget(parent) {
    QWidget::setVisible(false);
    connect(&m_timer, &QTimer::timeout, this, [this] { raiseEvent(Event::Timer); });
}

void TimerControl::setInterval(int milliseconds) {
    if (milliseconds <= 0) {
        m_timer.stop();
        return;
    }
    m_timer.start(milliseconds);
}

} // namespace velmora::platform
