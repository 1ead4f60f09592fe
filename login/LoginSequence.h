#pragma once

#include "login/LoginInput.h"

namespace velmora::login {

// The login, on the user-interface thread: sends the name and the password digest, remembers the login as given,
// asks the service for the member's name and information, loads the catalogue, switches the main window to its
// logged-in view, greets the member and closes the login window. A failure closes the main window, brings the
// login window back and says why.
void login(const LoginInput& input);

} // namespace velmora::login
