/*
 * Answers registry reads from an INI file by turning the hive and the value's path into a section
 * and a key for iniReadText.
 */
#include "platform/files/Registry.h"

#include "platform/files/IniFile.h"
#include "platform/files/Paths.h"
#include "platform/text/TextOps.h"

namespace velmora::platform {
namespace {

Text hiveName(RegistryHive hive) {
    switch (hive) {
    case RegistryHive::ClassesRoot:
        return "HKEY_CLASSES_ROOT";
    case RegistryHive::CurrentUser:
        return "HKEY_CURRENT_USER";
    case RegistryHive::LocalMachine:
        return "HKEY_LOCAL_MACHINE";
    case RegistryHive::Users:
        return "HKEY_USERS";
    }
    return {};
}

} // namespace

Text registryFilePath() {
    return programFolder() + "\\registry.ini";
}

Text registryReadText(RegistryHive hive, const Text& valuePath, const Text& fallback) {
    const std::string& path = valuePath.bytes();
    // The last backslash parts key from value: "Software\App\Path" under CurrentUser reads entry
    // "Path" of section "HKEY_CURRENT_USER\Software\App". A path without a backslash names an
    // entry in the hive's own section.
    const std::size_t cut = path.rfind('\\');
    const Text key = cut == std::string::npos ? Text() : Text(path.substr(0, cut));
    const Text value = Text(cut == std::string::npos ? path : path.substr(cut + 1));
    const Text section = key.empty() ? hiveName(hive) : hiveName(hive) + "\\" + key;
    return iniReadText(registryFilePath(), section, value, fallback);
}

} // namespace velmora::platform
