#pragma once

#include "platform/ui/ControlWidget.h"

#include <QTimer>
#include <QWidget>

namespace velmora::platform {

// A timer of a window design: never drawn; an interval of 0 stops it. While real ticks are off, the timer keeps
// its interval but only tick() raises its event. A timer whose ticks nothing handles keeps its interval but stops
// waking the program after its first one.
class TimerWidget : public QWidget, public ControlWidget {
public:
    explicit TimerWidget(QWidget* parent);

    QWidget* widget() override { return this; }
    int interval() const { return m_interval; }
    void setInterval(int milliseconds);
    // A tick, now: raises the timer's event while it runs.
    void tick();
    // Whether its intervals still wake the program.
    bool wakes() const { return m_timer.isActive(); }
    void setVisible(bool) override { QWidget::setVisible(false); }

    static void setRealTicks(bool on);

private:
    QTimer m_timer;
    int m_interval = 0;
};

} // namespace velmora::platform
