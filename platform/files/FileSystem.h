#pragma once

#include "platform/text/Text.h"

#include <optional>

namespace velmora::platform {

enum class FileAccess {
    Shared,    // owner read/write, others read
    OwnerOnly, // owner read/write only: the record files
};

bool fileExists(const Text& path);
bool deleteFile(const Text& path);
std::optional<Bytes> readFileBytes(const Text& path);
// Replaces the file atomically and durably: afterwards it holds the old bytes or the new ones, never a mix.
bool writeFileBytes(const Text& path, const Bytes& bytes, FileAccess access = FileAccess::Shared);

} // namespace velmora::platform
