#pragma once

#include "platform/files/Paths.h"
#include "platform/text/Text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>

namespace velmora::testing {

// The permission bits of a file (0 when there is none).
inline unsigned fileMode(const platform::Text& path) {
    struct stat status {};
    if (::stat(platform::toFileSystemPath(path).c_str(), &status) != 0)
        return 0;
    return status.st_mode & 07777;
}

// Sets the process's umask for a scope.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask)
        : m_previous(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_previous); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_previous;
};

// Takes from the process, for a scope, the right to make files in a folder: the folder becomes read-only and, when the
// process runs as root (whom permissions do not stop), its effective user and group become unprivileged ones.
class UnwritableFolder {
public:
    explicit UnwritableFolder(std::string folder)
        : m_folder(std::move(folder)) {
        struct stat status {};
        m_mode = ::stat(m_folder.c_str(), &status) == 0 ? status.st_mode & 07777 : 0700;
        ::chmod(m_folder.c_str(), 0555);
        if (m_root) {
            [[maybe_unused]] const int group = ::setegid(kNobody);
            [[maybe_unused]] const int user = ::seteuid(kNobody);
        }
    }
    ~UnwritableFolder() {
        if (m_root) {
            [[maybe_unused]] const int user = ::seteuid(0);
            [[maybe_unused]] const int group = ::setegid(0);
        }
        ::chmod(m_folder.c_str(), m_mode);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    // Whether making a file there really fails now; a test that needs it skips when not.
    bool writesFail() const {
        const std::string probe = m_folder + "/probe";
        const int descriptor = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (descriptor < 0)
            return true;
        ::close(descriptor);
        ::unlink(probe.c_str());
        return false;
    }

private:
    static constexpr uid_t kNobody = 65534;
    std::string m_folder;
    mode_t m_mode = 0700;
    bool m_root = ::geteuid() == 0;
};

// Gives the process, for a scope, a user whom permissions stop: when it runs as root, its effective user and group
// become unprivileged ones, and the folder (which root made for itself) is opened to them.
class UnprivilegedUser {
public:
    explicit UnprivilegedUser(std::string folder)
        : m_folder(std::move(folder)) {
        if (!m_root)
            return;
        struct stat status {};
        m_mode = ::stat(m_folder.c_str(), &status) == 0 ? status.st_mode & 07777 : 0700;
        ::chmod(m_folder.c_str(), 0777);
        [[maybe_unused]] const int group = ::setegid(kNobody);
        [[maybe_unused]] const int user = ::seteuid(kNobody);
    }
    ~UnprivilegedUser() {
        if (!m_root)
            return;
        [[maybe_unused]] const int user = ::seteuid(0);
        [[maybe_unused]] const int group = ::setegid(0);
        ::chmod(m_folder.c_str(), m_mode);
    }
    UnprivilegedUser(const UnprivilegedUser&) = delete;
    UnprivilegedUser& operator=(const UnprivilegedUser&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    std::string m_folder;
    mode_t m_mode = 0700;
    bool m_root = ::geteuid() == 0;
};

} // namespace velmora::testing
