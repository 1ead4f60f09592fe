/*
 * Reads the "#" fields of a user-information reply, keeping a missing field apart from an empty
 * one.
 */
#include "login/UserInfoReply.h"

#include "service/Reply.h"

namespace velmora::login {
namespace {

// Positions count from 1: of three fields, position 3 gives the last, even if empty, and position
// 4 gives none.
std::optional<Text> fieldAt(const platform::TextList& fields, int position) {
    if (static_cast<int>(fields.size()) < position)
        return std::nullopt;
    return platform::pieceAt(fields, position);
}

} // namespace

UserInfo readUserInfo(const Text& reply) {
    const platform::TextList fields = service::splitHashFields(reply);
    return {fieldAt(fields, 2), fieldAt(fields, 3), fieldAt(fields, 4)};
}

std::optional<Text> readResolvedUserName(const Text& reply) {
    std::optional<Text> name = readUserInfo(reply).userName;
    if (name && name->empty())
        return std::nullopt;
    return name;
}

} // namespace velmora::login
