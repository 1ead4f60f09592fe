#include "account/PasswordProtectWindow.h"

#include "app/WindowTable.h"

namespace velmora::account {

PasswordProtectWindow::PasswordProtectWindow()
    : Window(app::windowDesign(app::WindowId::PasswordProtect)) {}

} // namespace velmora::account
