/*
 * Sets up a tab control whose headers scroll rather than being shortened, and whose header row can
 * be hidden.
 */
#include "platform/ui/controls/AdvancedTabControl.h"

#include <QTabBar>

namespace velmora::platform {

AdvancedTabControl::AdvancedTabControl(QWidget* parent)
    : TabControl(parent) {
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
}

void AdvancedTabControl::setHeadersShown(bool shown) {
    m_headersShown = shown;
    tabBar()->setVisible(shown);
}

} // namespace velmora::platform
