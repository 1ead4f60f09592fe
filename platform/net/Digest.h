#pragma once

#include "platform/text/Text.h"

namespace velmora::platform {

// The MD5 digest of the bytes as 32 lowercase hex digits.
Text hexDigest(const Bytes& bytes);

} // namespace velmora::platform
