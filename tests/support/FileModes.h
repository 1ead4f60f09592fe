#pragma once

#include "platform/files/Paths.h"
#include "platform/text/Text.h"

#include <sys/stat.h>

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

} // namespace velmora::testing
