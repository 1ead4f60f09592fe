#include "platform/ui/controls/AdvancedTab.h"

#include "platform/ui/controls/AdvancedTabWidget.h"

namespace velmora::platform {

ControlWidget* AdvancedTab::create(const ControlDesign& design, ControlParent& parent) {
    auto* tabs = new AdvancedTabWidget(parent.widget);
    tabs->addPages(design.items);
    return tabs;
}

AdvancedTab::AdvancedTab(const Control& control)
    : Control(ofKind<AdvancedTabWidget>(control)) {}

AdvancedTabWidget* AdvancedTab::widget() const {
    return static_cast<AdvancedTabWidget*>(controlWidget());
}

bool AdvancedTab::headersShown() const {
    const AdvancedTabWidget* tabs = widget();
    return tabs && tabs->headersShown();
}

void AdvancedTab::setHeadersShown(bool shown) {
    if (AdvancedTabWidget* tabs = widget())
        tabs->setHeadersShown(shown);
}

int AdvancedTab::page() const {
    const AdvancedTabWidget* tabs = widget();
    return tabs ? tabs->currentIndex() : -1;
}

void AdvancedTab::setPage(int page) {
    if (AdvancedTabWidget* tabs = widget())
        tabs->setCurrentIndex(page);
}

} // namespace velmora::platform
