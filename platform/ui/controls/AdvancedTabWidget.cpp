#include "platform/ui/controls/AdvancedTabWidget.h"

#include <QTabBar>

namespace velmora::platform {

AdvancedTabWidget::AdvancedTabWidget(QWidget* parent)
    : TabControlWidget(parent) {
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
}

void AdvancedTabWidget::setHeadersShown(bool shown) {
    m_headersShown = shown;
    tabBar()->setVisible(shown);
}

} // namespace velmora::platform
