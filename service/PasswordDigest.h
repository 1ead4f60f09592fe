#pragma once

#include "platform/text/Text.h"

namespace velmora::service {

using platform::Text;

// The password digest the service expects in place of a password: characters 9 to 24 of hexDigest of the trimmed
// password's GBK bytes.
Text hashPassword16(const Text& password);

} // namespace velmora::service
