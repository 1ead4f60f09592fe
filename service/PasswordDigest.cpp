/*
 * Derives the service's password digest; blanks around the password are trimmed first, so they do
 * not change it.
 */
#include "service/PasswordDigest.h"

#include "platform/net/Digest.h"
#include "platform/text/TextOps.h"

namespace velmora::service {

Text hashPassword16(const Text& password) {
    return platform::midBytes(platform::hexDigest(platform::textToBytes(platform::trimBlanks(password))), 9, 16);
}

} // namespace velmora::service
