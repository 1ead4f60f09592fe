#pragma once

#include "platform/text/Text.h"

#include <optional>

namespace velmora::login {

using platform::Text;

// The user-information reply: one record of "#" fields. A field the reply does not reach is none; an empty field is
// an empty text.
struct UserInfo {
    std::optional<Text> accountNumber; // field 2
    std::optional<Text> userTypeText;  // field 3
    std::optional<Text> userName;      // field 4
};

UserInfo readUserInfo(const Text& reply);
// The name the service knows the member by, as the first request after the login reads it: field 4, and only when
// it is not empty.
std::optional<Text> readResolvedUserName(const Text& reply);

} // namespace velmora::login
