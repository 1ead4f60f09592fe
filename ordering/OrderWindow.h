#pragma once

#include "platform/ui/Window.h"

namespace velmora::ordering {

// The member browses the catalogue by product type and picks a product to order.
class OrderWindow : public platform::Window {
public:
    OrderWindow();
};

// Opens the order window, with no owner and not modal.
void openOrderWindow();

} // namespace velmora::ordering
