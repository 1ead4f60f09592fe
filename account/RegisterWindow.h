#pragma once

#include "platform/ui/Window.h"

namespace velmora::account {

// The account registration form, with a verification code the window draws itself.
class RegisterWindow : public platform::Window {
public:
    RegisterWindow();
};

} // namespace velmora::account
