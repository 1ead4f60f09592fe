#include "mainwindow/AboutWindow.h"

#include "app/WindowTable.h"
#include "platform/ui/WindowManager.h"

namespace velmora::mainwindow {

AboutWindow::AboutWindow()
    : Window(app::windowDesign(app::WindowId::About)) {}

void showAboutBox(const platform::Text&, const platform::Text&, const platform::Text&, const platform::Text&) {
    platform::loadWindow<AboutWindow>();
}

} // namespace velmora::mainwindow
