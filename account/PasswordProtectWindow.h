#pragma once

#include "platform/ui/Window.h"

namespace velmora::account {

class PasswordProtectWindow : public platform::Window {
public:
    PasswordProtectWindow();
};

} // namespace velmora::account
