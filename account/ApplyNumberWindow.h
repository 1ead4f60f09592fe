#pragma once

#include "platform/ui/Window.h"

namespace velmora::account {

class ApplyNumberWindow : public platform::Window {
public:
    ApplyNumberWindow();
};

} // namespace velmora::account
