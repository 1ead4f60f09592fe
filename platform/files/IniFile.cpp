#include "platform/files/IniFile.h"

#include "platform/files/FileSystem.h"
#include "platform/files/IniDocument.h"
#include "platform/files/Paths.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <mutex>

namespace velmora::platform {
namespace {

// What tells one state of a file from another without reading it.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    static FileStamp of(const struct stat& status) {
        return {status.st_dev, status.st_ino, status.st_size, status.st_mtim};
    }
    bool operator==(const FileStamp& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
    }
};

struct CachedDocument {
    FileStamp stamp;
    std::shared_ptr<const IniDocument> document;
};

class DocumentCache {
public:
    // The file's document, read and parsed only when the file has changed since it was last taken; nullptr when
    // there is no file to read.
    std::shared_ptr<const IniDocument> read(const Text& file) {
        const std::string path = toFileSystemPath(file);
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0)
            return nullptr;
        {
            std::lock_guard lock(m_mutex);
            const auto found = m_documents.find(path);
            if (found != m_documents.end() && found->second.stamp == FileStamp::of(status))
                return found->second.document;
        }
        FileStamp stamp;
        auto document = std::make_shared<const IniDocument>(IniDocument::parse(readBounded(path, stamp)));
        if (stamp.inode != 0)
            remember(path, stamp, document);
        return document;
    }

    // Whether the file holds exactly `bytes` now, read afresh.
    static bool holds(const Text& file, const Bytes& bytes) {
        FileStamp stamp;
        const Bytes content = readBounded(toFileSystemPath(file), stamp);
        return stamp.inode != 0 && content == bytes;
    }

    // The document just written to the file.
    void written(const Text& file, std::shared_ptr<const IniDocument> document) {
        const std::string path = toFileSystemPath(file);
        struct stat status {};
        if (::stat(path.c_str(), &status) == 0)
            remember(path, FileStamp::of(status), std::move(document));
    }

private:
    // The file's bytes, or none when it is over the limit. `stamp` is that of the file read, left unset when the
    // file could not be read (it is then not remembered).
    static Bytes readBounded(const std::string& path, FileStamp& stamp) {
        // A pipe in the file's place must not hold the reader.
        const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0)
            return {};
        Bytes content;
        struct stat status {};
        if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
            bool complete = true;
            if (static_cast<std::size_t>(status.st_size) <= kMaxIniFileBytes)
                complete = readUpTo(descriptor, kMaxIniFileBytes, content);
            if (complete)
                stamp = FileStamp::of(status);
        }
        ::close(descriptor);
        return content;
    }

    // Reads to the end; no bytes when there are more than `limit` (the file grew after its size was taken). False
    // on a read error.
    static bool readUpTo(int descriptor, std::size_t limit, Bytes& content) {
        content.assign(limit + 1, '\0');
        std::size_t filled = 0;
        while (filled < content.size()) {
            const ssize_t got = ::read(descriptor, content.data() + filled, content.size() - filled);
            if (got == 0)
                break;
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                content.clear();
                return false;
            }
            filled += static_cast<std::size_t>(got);
        }
        content.resize(filled > limit ? 0 : filled);
        return true;
    }

    void remember(const std::string& path, const FileStamp& stamp, std::shared_ptr<const IniDocument> document) {
        std::lock_guard lock(m_mutex);
        // The program reads a handful of files; a run of tests may pass through many folders.
        if (m_documents.size() >= 16 && !m_documents.contains(path))
            m_documents.clear();
        m_documents[path] = {stamp, std::move(document)};
    }

    std::mutex m_mutex;
    std::map<std::string, CachedDocument> m_documents;
};

DocumentCache& documentCache() {
    static DocumentCache cache;
    return cache;
}

} // namespace

Text iniReadText(const Text& file, const Text& section, const Text& key, const Text& fallback) {
    const auto document = documentCache().read(file);
    if (!document)
        return fallback;
    return document->value(section, key).value_or(fallback);
}

bool iniWriteText(const Text& file, const Text& section, const Text& key, const Text& value) {
    return iniWriteTexts(file, section, {{key, value}});
}

bool iniWriteTexts(const Text& file, const Text& section, const std::vector<std::pair<Text, Text>>& entries) {
    const auto current = documentCache().read(file);
    auto document = std::make_shared<IniDocument>(current ? *current : IniDocument());
    for (const auto& [key, value] : entries)
        document->set(section, key, value);
    const Bytes bytes = document->bytes();
    // A durable write of the bytes the file holds already would only cost time (the colours are written at every
    // start).
    if (current && bytes == current->bytes() && DocumentCache::holds(file, bytes))
        return true;
    if (!writeFileBytes(file, bytes))
        return false;
    documentCache().written(file, std::move(document));
    return true;
}

} // namespace velmora::platform
