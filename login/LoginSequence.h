#pragma once

#include "platform/text/Text.h"

namespace velmora::login {

using platform::Text;

// What the login window shows when the member presses 登陆, read there once and handed on.
struct LoginInput {
    Text name;
    Text password;
    bool rememberPassword = false;
    bool verifyUser = false;
    int siteRow = 0; // 1-based row of the site list; 0 for none
};

// The login, on the user-interface thread: sends the name and the password digest, remembers the login as given,
// asks the service for the member's name and information, loads the catalogue, switches the main window to its
// logged-in view, greets the member and closes the login window. A failure closes the main window, brings the
// login window back and says why.
void login(const LoginInput& input);

// The workers of the login's three waited requests.
void requestLogin();
void resolveUserName();
void fetchUserInfo();

} // namespace velmora::login
