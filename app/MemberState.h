#pragma once

#include "platform/text/Text.h"

namespace velmora::app {

using platform::Text;

// The member's login state, one per process. Read and written on the user-interface thread only: workers take copies
// of what they need when they start and hand their results back.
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
