#include "platform/ui/FramePointerWatch.h"

#include <QCursor>

namespace velmora::platform {
namespace {

// Often enough to feel at once, seldom enough to cost nothing.
constexpr int kLookInterval = 50;

} // namespace

FramePointerWatch::FramePointerWatch(QWidget* window, std::function<void(QPoint)> moved)
    : QObject(window)
    , m_window(window)
    , m_moved(std::move(moved)) {
    m_timer.setInterval(kLookInterval);
    connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
}

void FramePointerWatch::setActive(bool active) {
    if (active == m_timer.isActive())
        return;
    m_last = QCursor::pos();
    if (active)
        m_timer.start();
    else
        m_timer.stop();
}

void FramePointerWatch::look() {
    const QWidget* window = m_window.data();
    const QPoint at = QCursor::pos();
    if (!window || !window->isVisible() || at == m_last)
        return;
    m_last = at;
    // Over the window itself the window system sends its own pointer events.
    if (window->frameGeometry().contains(at) && !window->geometry().contains(at))
        m_moved(window->mapFromGlobal(at));
}

} // namespace velmora::platform
