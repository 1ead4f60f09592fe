#include "platform/ui/controls/AdvancedTabWidget.h"

#include "platform/ui/controls/WrappingTabBar.h"

namespace velmora::platform {

AdvancedTabWidget::AdvancedTabWidget(QWidget* parent)
    : TabControlWidget(parent) {
    setTabBar(new WrappingTabBar(this));
}

void AdvancedTabWidget::setHeadersShown(bool shown) {
    m_headersShown = shown;
    tabBar()->setVisible(shown);
}

} // namespace velmora::platform
