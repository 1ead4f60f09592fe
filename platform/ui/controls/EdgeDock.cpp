/*
 * Moves a bar back to its parent's edge when apply() is called or the parent is resized.
 */
#include "platform/ui/controls/EdgeDock.h"

#include <QEvent>

namespace velmora::platform {

EdgeDock::EdgeDock(QWidget* bar, Edge edge, Width width)
    : QObject(bar)
    , m_bar(bar)
    , m_edge(edge)
    , m_width(width) {
    // The parent is watched from construction on, so the bar needs its parent by then.
    if (QWidget* parent = bar->parentWidget())
        parent->installEventFilter(this);
}

void EdgeDock::apply() {
    QWidget* bar = m_bar.data();
    const QWidget* parent = bar ? bar->parentWidget() : nullptr;
    if (m_applying || !parent)
        return;
    const int height = bar->height();
    // A bar 24 high in a parent 600 high goes to 576.
    const int top = m_edge == Edge::Top ? 0 : parent->height() - height;
    const QRect docked =
        m_width == Width::Parent ? QRect(0, top, parent->width(), height) : QRect(bar->x(), top, bar->width(), height);
    if (bar->geometry() == docked)
        return;
    // setGeometry sends move and resize events, on which the bar may call apply() again; the flag
    // stops that recursion.
    m_applying = true;
    bar->setGeometry(docked);
    m_applying = false;
}

bool EdgeDock::eventFilter(QObject* watched, QEvent* event) {
    const QWidget* bar = m_bar.data();
    if (event->type() == QEvent::Resize && bar && watched == bar->parentWidget())
        apply();
    return QObject::eventFilter(watched, event);
}

} // namespace velmora::platform
