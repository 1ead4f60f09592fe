#include "platform/ui/controls/TimerWidget.h"

namespace velmora::platform {

TimerWidget::TimerWidget(QWidget* parent)
    : QWidget(parent) {
    QWidget::setVisible(false);
    connect(&m_timer, &QTimer::timeout, this, [this] { raiseEvent(Event::Timer); });
}

void TimerWidget::setInterval(int milliseconds) {
    if (milliseconds <= 0) {
        m_timer.stop();
        return;
    }
    m_timer.start(milliseconds);
}

} // namespace velmora::platform
