#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace velmora::bench {

// Ends the process at once when the first window has been painted and put on the screen: a start-up timed from
// outside ends where a user first sees a window.
class WindowShownExit : public QObject {
public:
    WindowShownExit() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            QTimer::singleShot(0, [] { std::_Exit(0); });
        return false;
    }
};

} // namespace velmora::bench
