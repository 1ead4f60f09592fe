#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace velmora::platform {

// Tells of the pointer moving over a window's frame, where the window system sends the window no pointer events: the
// strip that shows of a window standing beyond a screen edge is often only frame. Runs while it is switched on.
class FramePointerWatch : public QObject {
public:
    // `moved` gets the pointer's place relative to the window.
    FramePointerWatch(QWidget* window, std::function<void(QPoint)> moved);

    void setActive(bool active);

private:
    void look();

    QPointer<QWidget> m_window;
    std::function<void(QPoint)> m_moved;
    QTimer m_timer;
    QPoint m_last;
};

} // namespace velmora::platform
