#pragma once

#include "platform/text/Text.h"

#include <string_view>

namespace velmora::platform {

// Artwork built into the program (the files of art/), by file name; empty bytes when there is none.
Bytes resourceBytes(std::string_view fileName);

} // namespace velmora::platform
