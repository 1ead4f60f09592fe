#pragma once

#include "platform/ui/Window.h"
#include "platform/ui/WindowWidget.h"

#include <QPointer>

#include <map>
#include <string>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace velmora::platform {

// The Qt side of a Window.
struct WindowPrivate {
    QPointer<WindowWidget> widget;
    QWidget* client = nullptr; // below the menu bar; the controls' parent
    std::map<std::string, QMenu*, std::less<>> menus;
    std::map<std::string, QAction*, std::less<>> menuItems;
    QSystemTrayIcon* tray = nullptr;
};

// The Qt side of a window, for platform/ itself.
struct WindowAccess {
    static WindowPrivate& of(const Window& window) { return *window.d; }
};

// True for the top-level widget of a window that destroyWindow has taken away, while it waits to be deleted.
bool isBeingDestroyed(const QWidget* topLevel);

} // namespace velmora::platform
