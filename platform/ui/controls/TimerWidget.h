#pragma once

#include "platform/ui/ControlWidget.h"

#include <QTimer>
#include <QWidget>

namespace velmora::platform {

// A timer of a window design: never drawn; an interval of 0 stops it. While real ticks are off, the timer keeps
// its interval but only tick() raises its event.
class TimerWidget : public QWidget, public ControlWidget {
public:
    explicit TimerWidget(QWidget* parent);

    QWidget* widget() override { return this; }
    int interval() const { return m_timer.isActive() ? m_timer.interval() : 0; }
    void setInterval(int milliseconds);
    // A tick, now: raises the timer's event while it runs.
    void tick();
    void setVisible(bool) override { QWidget::setVisible(false); }

    static void setRealTicks(bool on);

private:
    QTimer m_timer;
};

} // namespace velmora::platform
