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
    if (m_applying || !m_bar || !m_bar->parentWidget())
        return;
    const QWidget* parent = m_bar->parentWidget();
    const int height = m_bar->height();
    const QRect docked(0, m_edge == Edge::Top ? 0 : parent->height() - height, parent->width(), height);
    if (m_bar->geometry() == docked)
        return;
    m_applying = true;
    m_bar->setGeometry(docked);
    m_applying = false;
}

bool EdgeDock::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && m_bar && watched == m_bar->parentWidget())
        apply();
    return QObject::eventFilter(watched, event);
}

} // namespace velmora::platform
