#include "platform/ui/QtAccess.h"

#include "platform/ui/ControlWidget.h"

namespace velmora::platform {

QWidget* qtWidget(const Window& window) {
    return window.widget();
}

QWidget* qtWidget(const Control& control) {
    ControlWidget* widget = ControlAccess::widgetOf(control);
    return widget ? widget->widget() : nullptr;
}

QSystemTrayIcon* qtTrayIcon(const Window& window) {
    return window.trayIcon();
}

QAction* qtMenuAction(const Window& window, std::string_view name) {
    return window.menuItem(name);
}

} // namespace velmora::platform
