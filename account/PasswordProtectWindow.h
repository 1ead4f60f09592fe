#pragma once

#include "platform/ui/Window.h"

namespace velmora::account {

// The password-protection page: a toolbar over a blank view, in its design colours whatever the skin holds.
class PasswordProtectWindow : public platform::Window {
public:
    PasswordProtectWindow();

    // Toolbar positions, counted from 0 with the separator.
    static constexpr int kApply = 1;
    static constexpr int kExit = 2;

private:
    void onPasswordProtectToolbarClicked(const platform::EventArgs& args);
};

} // namespace velmora::account
