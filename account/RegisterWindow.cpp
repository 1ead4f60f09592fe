#include "account/RegisterWindow.h"

#include "app/WindowTable.h"

namespace velmora::account {

RegisterWindow::RegisterWindow()
    : Window(app::windowDesign(app::WindowId::Register)) {}

} // namespace velmora::account
