#pragma once

// The Qt widgets behind the program's windows and controls, for platform/ and the tests, which drive real widgets.
// The program's own folders build without Qt and never include this.

#include "platform/ui/Control.h"
#include "platform/ui/Window.h"

#include <QWidget>

#include <string_view>

class QAction;
class QSystemTrayIcon;

namespace velmora::platform {

QWidget* qtWidget(const Window& window);
// nullptr once the control or its window is gone.
QWidget* qtWidget(const Control& control);
// The control's widget as its kind's widget class (RollMenuWidget, ToolBarWidget, ...), or nullptr.
template <class W> W* qtWidgetAs(const Control& control) {
    return dynamic_cast<W*>(qtWidget(control));
}
QSystemTrayIcon* qtTrayIcon(const Window& window);
// The action of a menu item of the window's design, or nullptr.
QAction* qtMenuAction(const Window& window, std::string_view name);

} // namespace velmora::platform
