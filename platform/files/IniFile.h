#pragma once

#include "platform/text/Text.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace velmora::platform {

// An INI file longer than this is read as empty, and a write replaces it whole.
inline constexpr std::size_t kMaxIniFileBytes = 64 * 1024;

// INI values are GBK texts. A missing file, section or key reads as `fallback`. A file is read and parsed once per
// change: while its size, time and identity stay, later reads take the values already parsed.
Text iniReadText(const Text& file, const Text& section, const Text& key, const Text& fallback = {});
// Sets one key, keeping the rest of the file; creates the file or section when missing.
bool iniWriteText(const Text& file, const Text& section, const Text& key, const Text& value);
// Sets several keys of one section in one write of the file.
bool iniWriteTexts(const Text& file, const Text& section, const std::vector<std::pair<Text, Text>>& entries);

} // namespace velmora::platform
