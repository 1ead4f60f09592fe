/*
 * Ties the advanced tab's handle to its Qt widget: create builds the widget with the design's
 * pages, and the handle reaches it through widgetAs, reporting hidden headers and ignoring changes
 * when that gives null.
 */
#include "platform/ui/controls/AdvancedTab.h"

#include "platform/ui/controls/AdvancedTabWidget.h"

namespace velmora::platform {

ControlWidget* AdvancedTab::create(const ControlDesign& design, ControlParent& parent) {
    auto* tabs = new AdvancedTabWidget(parent.widget);
    tabs->addPages(design.items);
    return tabs;
}

AdvancedTab::AdvancedTab(const Control& control)
    : TabControl(ofKind<AdvancedTabWidget>(control)) {}

bool AdvancedTab::headersShown() const {
    const AdvancedTabWidget* tabs = widgetAs<AdvancedTabWidget>();
    return tabs && tabs->headersShown();
}

void AdvancedTab::setHeadersShown(bool shown) {
    if (AdvancedTabWidget* tabs = widgetAs<AdvancedTabWidget>())
        tabs->setHeadersShown(shown);
}

} // namespace velmora::platform
