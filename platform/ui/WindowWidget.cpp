#include "platform/ui/WindowWidget.h"

#include "platform/ui/Window.h"
#include "platform/ui/WindowPrivate.h"

#include <QCloseEvent>
#include <QMouseEvent>

namespace velmora::platform {

WindowWidget::WindowWidget(Window& window, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_window(window) {
    setMouseTracking(true);
}

void WindowWidget::closeEvent(QCloseEvent* event) {
    // The window goes only through destroyWindow: the close box asks the window's handler.
    event->ignore();
    m_window.requestClose();
}

void WindowWidget::showEvent(QShowEvent* event) {
    WindowAccess::frameChanged(m_window);
    QWidget::showEvent(event);
}

void WindowWidget::moveEvent(QMoveEvent* event) {
    // The window manager frames a window once it is shown, and tells so by moving it.
    WindowAccess::frameChanged(m_window);
    // The program's own moves raise the event themselves; here only the window system's.
    if (event->spontaneous())
        m_window.raiseEvent("", Event::Moved);
    QWidget::moveEvent(event);
}

void WindowWidget::resizeEvent(QResizeEvent* event) {
    if (event->spontaneous()) {
        WindowAccess::frameChanged(m_window);
        WindowAccess::resizedByWindowSystem(m_window);
        m_window.raiseEvent("", Event::Resized);
    }
    QWidget::resizeEvent(event);
}

void WindowWidget::mouseMoveEvent(QMouseEvent* event) {
    // Only over the window itself: a drag that began on it goes on telling of the pointer beyond it, over its frame
    // too.
    const QPoint at = event->position().toPoint();
    if (rect().contains(at))
        m_window.raiseEvent("", Event::PointerMoved, {0, at.x(), at.y()});
    QWidget::mouseMoveEvent(event);
}

} // namespace velmora::platform
