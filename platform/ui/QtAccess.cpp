/*
 * Hands out the Qt objects behind windows, controls and menu items as borrowed pointers that the
 * caller must not delete.
 */
#include "platform/ui/QtAccess.h"

#include "platform/ui/ControlWidget.h"
#include "platform/ui/WindowPrivate.h"

namespace velmora::platform {

QWidget* qtWidget(const Window& window) {
    return WindowAccess::of(window).widget.data();
}

QWidget* qtWidget(const Control& control) {
    ControlWidget* widget = ControlAccess::widgetOf(control);
    return widget ? widget->widget() : nullptr;
}

QSystemTrayIcon* qtTrayIcon(const Window& window) {
    return WindowAccess::of(window).tray;
}

QAction* qtMenuAction(const Window& window, std::string_view name) {
    // Window::buildMenus enters only items that can be chosen, so a top-level menu's name gives
    // nullptr.
    const auto& items = WindowAccess::of(window).menuItems;
    const auto item = items.find(name);
    return item == items.end() ? nullptr : item->second;
}

} // namespace velmora::platform
