#pragma once

#include "platform/ui/Window.h"

namespace velmora::account {

class RecoverPasswordWindow : public platform::Window {
public:
    RecoverPasswordWindow();
};

} // namespace velmora::account
