#include "account/ApplyNumberWindow.h"

#include "app/WindowTable.h"

namespace velmora::account {

ApplyNumberWindow::ApplyNumberWindow()
    : Window(app::windowDesign(app::WindowId::ApplyNumber)) {}

} // namespace velmora::account
