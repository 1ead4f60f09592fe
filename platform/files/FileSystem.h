#pragma once

#include "platform/text/Text.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora::platform {

enum class FileAccess {
    Shared,    // read/write as the process's umask allows (0666 less the mask)
    OwnerOnly, // owner read/write only, whatever the mask: the record files
};

// What tells one content of a file from another without reading it: the file (device and inode), its size and the
// time its bytes were last written; and who may read it. A file replaced by a rename is another inode.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::uint32_t mode = 0;
    std::uint32_t owner = 0;
    std::uint32_t group = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

bool fileExists(const Text& path);
bool deleteFile(const Text& path);
// `stamp`, when given, gets the stamp of the file as it was when the read began.
std::optional<Bytes> readFileBytes(const Text& path, FileStamp* stamp = nullptr);
// The stamp of the regular file at `path`; none when there is no regular file there.
std::optional<FileStamp> regularFileStamp(const Text& path);
// The size in bytes of the regular file at `path`, read without opening it; none when there is no regular file there
// (nothing, a folder, a pipe ...).
std::optional<std::uint64_t> regularFileSize(const Text& path);
enum class FileDurability {
    Durable, // the write returns once the bytes and the file's new name are on the disk
    Scratch, // a copy made to be read soon and made again whenever it is needed: nothing waits for the disk
};

// Replaces the file atomically: afterwards it holds the old bytes or the new ones, never a mix. `stamp`, when given,
// gets the stamp of the new file.
bool writeFileBytes(const Text& path, const Bytes& bytes, FileAccess access = FileAccess::Shared,
                    FileDurability durability = FileDurability::Durable, FileStamp* stamp = nullptr);
// Renames the file to the first free one of "<path>.<tag>", "<path>.<tag>-2", "<path>.<tag>-3" ..., never replacing
// a file there; the new path, or none when the file could not be moved.
std::optional<Text> moveFileAside(const Text& path, const Text& tag);
// Whether writeFileBytes of `path` can make its temporary beside the file now (the folder takes new files). The
// temporary goes again at once; one a kill left behind goes with the stray temporaries of `path`.
bool canWriteFile(const Text& path);
// Removes what interrupted writeFileBytes of the files at `paths` left beside them: the process's own regular files
// named "<name>.velmora-save." and six letters or digits. Each folder is listed once. Returns how many went.
int removeStrayTemporaries(const std::vector<Text>& paths);

} // namespace velmora::platform
