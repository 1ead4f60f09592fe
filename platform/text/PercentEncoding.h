#pragma once

#include "platform/text/Text.h"

namespace velmora::platform {

// Whether a byte stands for itself in an encoded text.
using KeptByte = bool (*)(unsigned char byte);

// Every byte of `text` that `kept` does not keep as "%" and its two upper-case hex digits.
Text percentEncode(const Text& text, KeptByte kept);

// A-Z a-z 0-9 - . _ ~: the bytes a query value keeps.
bool isUnreservedByte(unsigned char byte);

} // namespace velmora::platform
