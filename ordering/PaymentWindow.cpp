#include "ordering/PaymentWindow.h"

#include "app/WindowTable.h"

namespace velmora::ordering {

PaymentWindow::PaymentWindow()
    : Window(app::windowDesign(app::WindowId::Payment)) {}

} // namespace velmora::ordering
