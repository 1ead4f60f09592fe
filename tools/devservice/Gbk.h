#pragma once

#include <string>

namespace velmora::devservice {

std::string utf8ToGbk(const std::string& utf8);
// Sequences that are no GBK become U+FFFD.
std::string gbkToUtf8(const std::string& gbk);
// The digest the client sends for a password: characters 9 to 24 of the lowercase MD5 hex of the trimmed
// password's GBK bytes.
std::string passwordDigest16(const std::string& utf8Password);

} // namespace velmora::devservice
