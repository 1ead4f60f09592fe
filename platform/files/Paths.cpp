/*
 * Finds the program's folder and name through the /proc/self/exe link, unless a folder was set,
 * and converts the program's paths for the file system.
 */
#include "platform/files/Paths.h"

#include <filesystem>
#include <mutex>

namespace velmora::platform {
namespace {

std::mutex folderMutex;
Text folderOverride;

std::filesystem::path executablePath() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

} // namespace

Text programFolder() {
    {
        std::lock_guard lock(folderMutex);
        if (!folderOverride.empty())
            return folderOverride;
    }
    return Text::fromUtf8(executablePath().parent_path().string());
}

Text programFileName() {
    return Text::fromUtf8(executablePath().filename().string());
}

void setProgramFolder(const Text& folder) {
    std::lock_guard lock(folderMutex);
    folderOverride = folder;
}

std::string toFileSystemPath(const Text& path) {
    // Backslashes are replaced only after the conversion: in UTF-8 that byte is never part of a
    // longer character, while in GBK it can be.
    std::string utf8 = path.toUtf8();
    for (char& c : utf8)
        if (c == '\\')
            c = '/';
    return utf8;
}

} // namespace velmora::platform
