#pragma once

#include "platform/text/Text.h"

namespace velmora::app {

using platform::Text;

// The member's login state, one per process. Written on the user-interface thread, except by the login's two
// user-information workers while the user-interface thread waits for them.
struct MemberState {
    Text serverBase;
    int loginType = 0; // 1 account number, 2 nickname, 3 e-mail address
    int siteIndex = 0; // 1-based row of the login window's site list; 0 for none
    Text userName;
    int loggedIn = 0;
    int everLoggedIn = 0;
    Text accountNumber;
    Text userTypeText;
};

// The credentials of the login in progress, read by the login worker.
struct LoginAttempt {
    Text loginNameInput;
    Text loginPasswordInput;
};

MemberState& memberState();
LoginAttempt& loginAttempt();

// The login type's name for the service and for command lines: 1 "vlid", 2 "name", 3 "email".
Text loginTypeKey(int loginType);

} // namespace velmora::app
