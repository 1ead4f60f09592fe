#pragma once

#include "platform/ui/ControlWidget.h"

#include <QTimer>
#include <QWidget>

namespace velmora::platform {

// A timer of a window design: never drawn; an interval of 0 stops it.
class TimerWidget : public QWidget, public ControlWidget {
public:
    explicit TimerWidget(QWidget* parent);

    QWidget* widget() override { return this; }
    int interval() const { return m_timer.isActive() ? m_timer.interval() : 0; }
    void setInterval(int milliseconds);
    void click() override { raiseEvent(Event::Timer); }
    void setVisible(bool) override { QWidget::setVisible(false); }

private:
    QTimer m_timer;
};

} // namespace velmora::platform
