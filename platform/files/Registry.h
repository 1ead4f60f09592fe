#pragma once

#include "platform/text/Text.h"

namespace velmora::platform {

enum class RegistryHive { ClassesRoot, CurrentUser, LocalMachine, Users };

// Reads a value of the registry stand-in: the INI file programFolder + "\registry.ini", one section per key
// (hive name + "\" + key path), one entry per value. `valuePath` ends in the value's name.
Text registryReadText(RegistryHive hive, const Text& valuePath, const Text& fallback = {});
Text registryFilePath();

} // namespace velmora::platform
