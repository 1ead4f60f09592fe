#include "account/RecoverPasswordWindow.h"

#include "app/WindowTable.h"

namespace velmora::account {

RecoverPasswordWindow::RecoverPasswordWindow()
    : Window(app::windowDesign(app::WindowId::RecoverPassword)) {}

} // namespace velmora::account
