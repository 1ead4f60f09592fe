#pragma once

#include "platform/ui/Window.h"

namespace velmora::ordering {

// Pays for the product shown in the order window.
class PaymentWindow : public platform::Window {
public:
    PaymentWindow();
};

} // namespace velmora::ordering
