/*
 * Passes the calls of a tab control handle to its TabControlWidget, which create makes and fills
 * with the design's pages. Without such a widget the getters answer -1 or an empty Place, and
 * setPage does nothing.
 */
#include "platform/ui/controls/TabControl.h"

#include "platform/ui/controls/TabControlWidget.h"

namespace velmora::platform {

ControlWidget* TabControl::create(const ControlDesign& design, ControlParent& parent) {
    auto* tabs = new TabControlWidget(parent.widget);
    tabs->addPages(design.items);
    return tabs;
}

TabControl::TabControl(const Control& control)
    : Control(ofKind<TabControlWidget>(control)) {}

// -1 also stands for a tab control that has no pages.
int TabControl::page() const {
    const TabControlWidget* tabs = widgetAs<TabControlWidget>();
    return tabs ? tabs->currentIndex() : -1;
}

// Raises no SelectionChanged, since the widget raises that for clicks on the page names only.
void TabControl::setPage(int page) {
    if (TabControlWidget* tabs = widgetAs<TabControlWidget>())
        tabs->setCurrentIndex(page);
}

Place TabControl::pageArea() const {
    const TabControlWidget* tabs = widgetAs<TabControlWidget>();
    if (!tabs)
        return {};
    const QRect area = tabs->pageArea();
    return {area.x(), area.y(), area.width(), area.height()};
}

} // namespace velmora::platform
