#include "ordering/OrderWindow.h"

#include "app/WindowTable.h"
#include "platform/ui/WindowManager.h"

namespace velmora::ordering {

OrderWindow::OrderWindow()
    : Window(app::windowDesign(app::WindowId::Order)) {}

void openOrderWindow() {
    platform::loadWindow<OrderWindow>();
}

} // namespace velmora::ordering
