#include "platform/ui/controls/EdgeDock.h"

#include <QEvent>

namespace velmora::platform {

EdgeDock::EdgeDock(QWidget* bar, Edge edge)
    : QObject(bar)
    , m_bar(bar)
    , m_edge(edge) {
    if (QWidget* parent = bar->parentWidget())
        parent->installEventFilter(this);
}

void EdgeDock::apply() {
    QWidget* bar = m_bar.data();
    const QWidget* parent = bar ? bar->parentWidget() : nullptr;
    if (m_applying || !parent)
        return;
    const int height = bar->height();
    const QRect docked(0, m_edge == Edge::Top ? 0 : parent->height() - height, parent->width(), height);
    if (bar->geometry() == docked)
        return;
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
