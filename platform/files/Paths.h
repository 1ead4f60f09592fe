#pragma once

#include "platform/text/Text.h"

#include <string>

namespace velmora::platform {

// The folder of the program, without a trailing separator.
Text programFolder();
// The program's file name, without its folder.
Text programFileName();
// Tests run the program's logic in a folder of their own.
void setProgramFolder(const Text& folder);

// The program joins paths with "\"; the file system gets "/" and UTF-8.
std::string toFileSystemPath(const Text& path);

} // namespace velmora::platform
