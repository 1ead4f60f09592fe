#pragma once

#include "platform/ui/Window.h"

namespace velmora::account {

// Where a new user picks the kind of account number, 普通号码 or 靓号, and reaches the registration form.
class ApplyNumberWindow : public platform::Window {
public:
    ApplyNumberWindow();

    // Toolbar positions, counted from 0 with the separator.
    static constexpr int kNormalNumber = 1;
    static constexpr int kFancyNumber = 2;
    static constexpr int kExit = 3;

private:
    void onApplyNumberWindowCreated();
    void onApplyNumberToolbarClicked(const platform::EventArgs& args);
};

} // namespace velmora::account
