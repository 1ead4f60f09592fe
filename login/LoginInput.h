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

} // namespace velmora::login
