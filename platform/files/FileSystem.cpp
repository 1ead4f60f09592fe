#include "platform/files/FileSystem.h"

#include "platform/files/Paths.h"

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace velmora::platform {
namespace {

// A save writes "<name>.velmora-save.XXXXXX" beside the file and renames it over the file. The mark tells such a
// temporary from anything else beside the file (a copy named "<name>.backup", say), so that what an interrupted
// save left can be removed without a doubt.
constexpr std::string_view kTemporaryMark = ".velmora-save.";
constexpr std::size_t kTemporarySuffixLength = 6;

QString qtPath(const Text& path) {
    return QString::fromStdString(toFileSystemPath(path));
}

// The name mkostemp makes a save's temporary from.
std::string temporaryTemplate(const Text& path) {
    return toFileSystemPath(path) + std::string(kTemporaryMark) + "XXXXXX";
}

bool isTemporaryNameOf(const std::string& candidate, const std::string& name) {
    const std::size_t suffix = name.size() + kTemporaryMark.size();
    if (candidate.size() != suffix + kTemporarySuffixLength || !candidate.starts_with(name) ||
        candidate.compare(name.size(), kTemporaryMark.size(), kTemporaryMark) != 0)
        return false;
    for (std::size_t i = suffix; i < candidate.size(); ++i) {
        const char c = candidate[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// The process's file creation mask. /proc tells it without setting it: umask() can only be read by changing it for
// a moment, and a file that another thread creates in that moment would get the wrong mode.
mode_t currentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("Umask:"))
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

mode_t modeFor(FileAccess access) {
    return access == FileAccess::OwnerOnly ? 0600 : 0666 & ~currentUmask();
}

bool writeAll(int descriptor, const Bytes& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t done = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        written += static_cast<std::size_t>(done);
    }
    return true;
}

// rename() that fails with EEXIST rather than replace a file at `to`; 0 when done, -1 with errno set otherwise.
int renameWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // A file system without the flag: a link is made only where nothing stands.
    if (::link(from.c_str(), to.c_str()) != 0)
        return -1;
    return ::unlink(from.c_str());
}

// Makes a rename in the folder survive a power loss.
void syncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

FileStamp stampOf(const struct stat& status) {
    return FileStamp{static_cast<std::uint64_t>(status.st_dev),
                     static_cast<std::uint64_t>(status.st_ino),
                     static_cast<std::uint64_t>(std::max<off_t>(status.st_size, 0)),
                     status.st_mtim.tv_sec,
                     status.st_mtim.tv_nsec,
                     status.st_mode,
                     status.st_uid,
                     status.st_gid};
}

} // namespace

bool fileExists(const Text& path) {
    return QFile::exists(qtPath(path));
}

bool deleteFile(const Text& path) {
    return QFile::remove(qtPath(path));
}

std::optional<Bytes> readFileBytes(const Text& path, FileStamp* stamp) {
    const int descriptor = ::open(toFileSystemPath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    struct stat status {};
    Bytes content;
    bool read = ::fstat(descriptor, &status) == 0 && !S_ISDIR(status.st_mode);
    if (read) {
        // The size is a first guess: the file may grow or shrink while it is read.
        content.resize(static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)) + 1);
        std::size_t filled = 0;
        for (;;) {
            if (filled == content.size())
                content.resize(content.size() * 2);
            const ssize_t got = ::read(descriptor, content.data() + filled, content.size() - filled);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                read = got == 0;
                break;
            }
            filled += static_cast<std::size_t>(got);
            // A regular file reads short only at its end.
            if (filled < content.size() && S_ISREG(status.st_mode))
                break;
        }
        content.resize(filled);
    }
    ::close(descriptor);
    if (!read)
        return std::nullopt;
    if (stamp)
        *stamp = stampOf(status);
    return content;
}

std::optional<FileStamp> regularFileStamp(const Text& path) {
    struct stat status {};
    if (::stat(toFileSystemPath(path).c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return stampOf(status);
}

std::optional<std::uint64_t> regularFileSize(const Text& path) {
    const std::optional<FileStamp> stamp = regularFileStamp(path);
    return stamp ? std::optional(stamp->size) : std::nullopt;
}

std::optional<Text> moveFileAside(const Text& path, const Text& tag) {
    const std::string from = toFileSystemPath(path);
    constexpr int kMostTries = 1000;
    for (int attempt = 1; attempt <= kMostTries; ++attempt) {
        Text candidate = path;
        candidate += "." + tag;
        if (attempt > 1) {
            candidate += "-";
            candidate += Text(std::to_string(attempt));
        }
        const std::string to = toFileSystemPath(candidate);
        if (renameWithoutReplacing(from, to) == 0) {
            syncFolder(std::filesystem::path(to).parent_path());
            return candidate;
        }
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

bool canWriteFile(const Text& path) {
    std::string temporary = temporaryTemplate(path);
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0)
        return false;
    ::close(descriptor);
    ::unlink(temporary.c_str());
    return true;
}

bool writeFileBytes(const Text& path, const Bytes& bytes, FileAccess access, FileDurability durability,
                    FileStamp* stamp) {
    const std::filesystem::path target(toFileSystemPath(path));
    std::string temporary = temporaryTemplate(path);
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0)
        return false;
    // A durable write's bytes are on the disk before the rename puts them in place: after a power loss the file is the
    // old one or the new one.
    const bool durable = durability == FileDurability::Durable;
    bool written = writeAll(descriptor, bytes) && (!durable || ::fsync(descriptor) == 0);
    // mkostemp makes the file owner read/write less the umask: its mode is set only where that is not the one asked
    // for. The stamp comes from the descriptor: the rename keeps the inode and its modification time, and no other
    // file can slip in.
    struct stat status {};
    const mode_t mode = modeFor(access);
    written = written && ::fstat(descriptor, &status) == 0;
    if (written && (status.st_mode & 07777) != mode) {
        written = ::fchmod(descriptor, mode) == 0;
        status.st_mode = (status.st_mode & ~mode_t{07777}) | mode;
    }
    written = ::close(descriptor) == 0 && written;
    if (!written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (durable)
        syncFolder(target.parent_path());
    if (stamp)
        *stamp = stampOf(status);
    return true;
}

int removeStrayTemporaries(const std::vector<Text>& paths) {
    std::map<std::filesystem::path, std::vector<std::string>> namesByFolder;
    for (const Text& path : paths) {
        const std::filesystem::path target(toFileSystemPath(path));
        namesByFolder[target.parent_path().empty() ? "." : target.parent_path()].push_back(target.filename().string());
    }
    int removed = 0;
    for (const auto& [folder, names] : namesByFolder) {
        std::error_code error;
        std::filesystem::directory_iterator entries(folder, error);
        for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
            const std::filesystem::path& candidate = entries->path();
            const std::string candidateName = candidate.filename().string();
            const bool temporary = std::any_of(names.begin(), names.end(), [&candidateName](const std::string& name) {
                return isTemporaryNameOf(candidateName, name);
            });
            struct stat status {};
            if (!temporary || ::lstat(candidate.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
                status.st_uid != ::geteuid())
                continue;
            std::error_code removeError;
            if (std::filesystem::remove(candidate, removeError))
                ++removed;
        }
    }
    return removed;
}

} // namespace velmora::platform
