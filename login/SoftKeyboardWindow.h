#pragma once

#include "platform/ui/Window.h"

namespace velmora::login {

class LoginWindow;

// An on-screen keyboard for the password, against the right edge of the login window.
class SoftKeyboardWindow : public platform::Window {
public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 16;

    SoftKeyboardWindow();

    // Keeps the keyboard against the login window's right edge, beside the login fields.
    void followLoginWindow(const LoginWindow& loginWindow);

private:
    void onSoftKeyboardWindowCreated();
    void onSoftKeyboardKeyClicked();
};

} // namespace velmora::login
