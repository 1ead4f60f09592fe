#pragma once

#include "platform/ui/Window.h"

namespace velmora::login {

// The start window: login type, name and password.
class LoginWindow : public platform::Window {
public:
    LoginWindow();
};

} // namespace velmora::login
