#pragma once

#include "platform/db/ProtectedFormat.h"
#include "platform/db/TableImage.h"
#include "platform/files/FileSystem.h"

#include <memory>
#include <optional>
#include <string>

namespace velmora::platform {

// An open database file: its table in memory and the way to write it back, plain or sealed under the key of its
// password. Every write replaces the whole file atomically; a protected file is readable and writable by its owner
// only, a plain one as the umask allows.
class DatabaseFile {
public:
    // Reads the file; nullptr when it is missing or not a valid database of that variant and password (an empty
    // password means the plain variant). Reading writes nothing.
    static std::unique_ptr<DatabaseFile> open(const Text& path, const Text& password);
    // The table in a file's bytes, as open() reads it.
    static std::optional<TableImage> decode(std::string_view bytes, const Text& password,
                                            std::optional<ProtectedFormat::Key>* key = nullptr);
    // Derives the key of the protected file at `path` on a thread of its own, for an open of it soon after: the
    // derivation is slow by design, and the thread that opens the file meanwhile does other work. Nothing for a
    // missing, plain or foreign file, or when no thread can be had.
    static void deriveKeyAhead(const Text& path, const Text& password);
    // The bytes of a file holding `table`: plain without a key, sealed under it with one.
    static std::optional<Bytes> encode(const TableImage& table, const std::optional<ProtectedFormat::Key>& key);

    const Text& path() const { return m_path; }
    // The file as the file system names it, the same for every spelling of its path. Worked out when first asked:
    // only a file opened beside others is ever compared.
    const std::string& identity() const;
    TableImage& table() { return m_table; }
    const TableImage& table() const { return m_table; }
    bool isProtected() const { return m_key.has_value(); }
    // The stamp of the file as last read or written here; the table is that content while the file keeps it.
    const std::optional<FileStamp>& stamp() const { return m_stamp; }
    bool wasSaved() const { return m_saved; }

    // Writes the table to the file; false when the file could not be replaced, which then is as it was.
    bool save();
    // Writes `table` to another file of the same variant and password.
    bool saveAs(const Text& path, TableImage table, FileDurability durability = FileDurability::Durable) const;

    // Who may read a database file written by this program.
    static FileAccess accessFor(bool isProtected);
    // The file-system identity of a path, as identity() gives it.
    static std::string identityOf(const Text& path);

private:
    DatabaseFile(Text path, std::optional<ProtectedFormat::Key> key, TableImage table, FileStamp stamp);
    bool write(const Text& path, TableImage& table, FileDurability durability = FileDurability::Durable,
               FileStamp* stamp = nullptr) const;

    Text m_path;
    mutable std::optional<std::string> m_identity;
    std::optional<ProtectedFormat::Key> m_key;
    TableImage m_table;
    std::optional<FileStamp> m_stamp;
    bool m_saved = false;
};

} // namespace velmora::platform
