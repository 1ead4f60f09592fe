#pragma once

#include "platform/text/Text.h"

namespace velmora::platform {

// INI values are GBK texts. A missing file, section or key reads as `fallback`.
Text iniReadText(const Text& file, const Text& section, const Text& key, const Text& fallback = {});
// Sets one key, keeping the rest of the file; creates the file or section when missing.
bool iniWriteText(const Text& file, const Text& section, const Text& key, const Text& value);

} // namespace velmora::platform
