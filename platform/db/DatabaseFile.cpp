/*
 * Reads a database file into a table in memory and writes it back, either plain or encrypted with
 * a key derived from the password. Opening runs the bytes through decode(), which also hands over
 * the key; whether a key is present then decides the format and the access rights of later writes.
 * Both save() and saveAs() go through write(), but only save() updates the stamp and the saved
 * mark that the engine checks before reusing a closed file.
 */
#include "platform/db/DatabaseFile.h"

#include "platform/db/PlainFormat.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "platform/net/Threads.h"

#include <cstdlib>
#include <filesystem>

namespace velmora::platform {

FileAccess DatabaseFile::accessFor(bool isProtected) {
    // A password-protected file holds what only its owner may read; a plain one is as open as the umask makes it.
    return isProtected ? FileAccess::OwnerOnly : FileAccess::Shared;
}

std::unique_ptr<DatabaseFile> DatabaseFile::open(const Text& path, const Text& password) {
    try {
        FileStamp stamp;
        const std::optional<Bytes> bytes = readFileBytes(path, &stamp);
        if (!bytes)
            return nullptr;
        std::optional<ProtectedFormat::Key> key;
        std::optional<TableImage> table = decode(*bytes, password, &key);
        if (!table)
            return nullptr;
        // The stamp comes from the same read as the bytes, so it describes the content the table
        // was made from.
        return std::unique_ptr<DatabaseFile>(new DatabaseFile(path, std::move(key), std::move(*table), stamp));
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The salt is stored in the file, so the envelope must be parsed before the key can be derived.
// The key is handed out only once the decrypted bytes have proved to be a valid table; for a plain
// file it stays unset.
std::optional<TableImage> DatabaseFile::decode(std::string_view bytes, const Text& password,
                                               std::optional<ProtectedFormat::Key>* key) {
    if (password.empty())
        return PlainFormat::decode(bytes);
    const std::optional<ProtectedFormat::Envelope> envelope = ProtectedFormat::parse(bytes);
    if (!envelope)
        return std::nullopt;
    std::optional<ProtectedFormat::Key> derived = ProtectedFormat::deriveKey(password, envelope->salt);
    if (!derived)
        return std::nullopt;
    const std::optional<Bytes> plain = ProtectedFormat::open(*envelope, *derived);
    if (!plain)
        return std::nullopt;
    std::optional<TableImage> table = PlainFormat::decode(*plain);
    if (table && key)
        *key = std::move(derived);
    return table;
}

void DatabaseFile::deriveKeyAhead(const Text& path, const Text& password) {
    if (password.empty())
        return;
    // Whatever goes wrong here, the open derives the key itself.
    startThread([path, password] {
        // The thread works on its own copies of the path and password, so the caller's need not
        // outlive the call.
        const std::optional<Bytes> bytes = readFileBytes(path);
        if (!bytes)
            return;
        const std::optional<ProtectedFormat::Envelope> envelope = ProtectedFormat::parse(*bytes);
        if (!envelope)
            return;
        // An open here too readies the cipher, whose first set-up would otherwise fall to the open that waits.
        if (const std::optional<ProtectedFormat::Key> key = ProtectedFormat::deriveKey(password, envelope->salt))
            ProtectedFormat::open(*envelope, *key);
    });
}

std::optional<Bytes> DatabaseFile::encode(const TableImage& table, const std::optional<ProtectedFormat::Key>& key) {
    Bytes plain = PlainFormat::encode(table);
    if (!key)
        return plain;
    return ProtectedFormat::seal(plain, *key);
}

bool DatabaseFile::save() {
    FileStamp stamp;
    // A failed write leaves the old stamp, which still belongs to the content last read or
    // written.
    if (!write(m_path, m_table, FileDurability::Durable, &stamp))
        return false;
    m_stamp = stamp;
    m_saved = true;
    return true;
}

// The table is taken by value because write() sets its save time. This object's own table, stamp
// and saved mark stay unchanged.
bool DatabaseFile::saveAs(const Text& path, TableImage table, FileDurability durability) const {
    return write(path, table, durability);
}

const std::string& DatabaseFile::identity() const {
    if (!m_identity)
        m_identity = identityOf(m_path);
    return *m_identity;
}

std::string DatabaseFile::identityOf(const Text& path) {
    const std::string fileSystemPath = toFileSystemPath(path);
    // One call for a file that is there; the library's walk through the path only for one that is not yet.
    if (char* resolved = ::realpath(fileSystemPath.c_str(), nullptr)) {
        // Given no buffer, realpath() allocates one, which must be released with free() after
        // copying.
        std::string identity(resolved);
        std::free(resolved);
        return identity;
    }
    std::error_code error;
    // This serves targets of copies that do not exist yet: the existing part of the path is
    // resolved and the rest appended. On an error the path stands as given.
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(fileSystemPath, error);
    return error ? fileSystemPath : canonical.string();
}

DatabaseFile::DatabaseFile(Text path, std::optional<ProtectedFormat::Key> key, TableImage table, FileStamp stamp)
    : m_path(std::move(path))
    , m_key(std::move(key))
    , m_table(std::move(table))
    , m_stamp(stamp) {}

bool DatabaseFile::write(const Text& path, TableImage& table, FileDurability durability, FileStamp* stamp) const {
    const double previous = table.savedAt();
    // The save time is set before encoding and put back when encoding or writing fails, so the
    // table in memory does not claim a save that did not happen.
    table.setSavedAt(now().oleDate);
    const std::optional<Bytes> bytes = encode(table, m_key);
    if (bytes && writeFileBytes(path, *bytes, accessFor(m_key.has_value()), durability, stamp))
        return true;
    table.setSavedAt(previous);
    return false;
}

} // namespace velmora::platform
