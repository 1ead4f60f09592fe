#include "platform/ui/controls/TimerWidget.h"

namespace velmora::platform {
namespace {

bool realTicks = true;

} // namespace

TimerWidget::TimerWidget(QWidget* parent)
    : QWidget(parent) {
    QWidget::setVisible(false);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (realTicks)
            raiseEvent(Event::Timer);
    });
}

void TimerWidget::tick() {
    if (m_timer.isActive())
        raiseEvent(Event::Timer);
}

void TimerWidget::setRealTicks(bool on) {
    realTicks = on;
}

void TimerWidget::setInterval(int milliseconds) {
    if (milliseconds <= 0) {
        m_timer.stop();
        return;
    }
    m_timer.start(milliseconds);
}

} // namespace velmora::platform
