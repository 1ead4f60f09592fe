#include "platform/ui/WindowWidget.h"

#include "platform/ui/Window.h"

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

void WindowWidget::moveEvent(QMoveEvent* event) {
    // The program's own moves raise the event themselves; here only the window system's.
    if (event->spontaneous())
        m_window.raiseEvent("", Event::Moved);
    QWidget::moveEvent(event);
}

void WindowWidget::resizeEvent(QResizeEvent* event) {
    if (event->spontaneous())
        m_window.raiseEvent("", Event::Resized);
    QWidget::resizeEvent(event);
}

void WindowWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    m_window.raiseEvent("", Event::PointerMoved, {0, at.x(), at.y()});
    QWidget::mouseMoveEvent(event);
}

} // namespace velmora::platform
