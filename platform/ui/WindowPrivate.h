#pragma once

#include "platform/ui/Window.h"
#include "platform/ui/WindowSystem.h"
#include "platform/ui/WindowWidget.h"

#include <QMargins>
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
    // Around the client area: the design's caption and border until the window system tells the real ones.
    QMargins frame;
    // The screen edge the program last moved the window beyond.
    windowsystem::Overhang overhang;
};

// The Qt side of a window, for platform/ itself.
struct WindowAccess {
    static WindowPrivate& of(const Window& window) { return *window.d; }
    // The window's widget while the window stands; none once it is being destroyed.
    static QWidget* liveWidget(const Window& window) { return window.exists() ? window.d->widget.data() : nullptr; }
    // The window system framed the window, or changed its size: the outer size follows.
    static void frameChanged(Window& window);
    static void resizedByWindowSystem(Window& window);
};

// True for the top-level widget of a window that destroyWindow has taken away, while it waits to be deleted.
bool isBeingDestroyed(const QWidget* topLevel);

} // namespace velmora::platform
