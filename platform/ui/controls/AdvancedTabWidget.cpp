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
    // Without headers the tab itself has nothing to focus: Tab goes on to the controls of the page.
    setFocusPolicy(shown ? Qt::TabFocus : Qt::NoFocus);
}

} // namespace velmora::platform
