#pragma once

#include "platform/db/DatabaseFile.h"
#include "platform/db/Field.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace velmora::platform {

// The local table database: files open under aliases, the file opened or selected last is the current one, and
// each open file has a current record. Deleted records stay in the file, marked, until purge() drops them; they
// are skipped by navigation, counts, searches and copies. Every change is in the file when the call returns (or,
// inside a transaction, when the transaction ends), and a change the file could not take is undone. Not thread-safe:
// the program uses it from the UI thread.
class DatabaseEngine {
public:
    using Condition = std::function<bool()>;

    // The engine behind the program's db* operations.
    static DatabaseEngine& instance();

    // A failed open changes nothing. An empty alias names the file by its own name without extension. The same
    // file opened under two aliases is shared, each alias with a current record of its own. With `mostBytes`, a
    // larger file or anything but a regular file does not open.
    bool open(const Text& path, const Text& alias, const Text& password,
              std::optional<std::uint64_t> mostBytes = std::nullopt);
    bool select(const Text& alias);
    void close(const Text& alias);
    void closeAll();

    int recordCount() const;
    bool first();
    bool next();
    int recordNumber() const;
    FieldValue field(const Text& name) const;
    FieldValue fieldOf(const Text& name, const Text& alias) const;
    bool storeField(const Text& name, const Text& alias, const FieldValue& value);
    bool appendBlank();
    // Runs `changes` with the writes of the current file held back, then writes that file once: afterwards it
    // holds every change or, when `changes` returns false or the write fails, none of them. Changes to other files
    // are written as they are made.
    bool transaction(const std::function<bool()>& changes);

    // The condition runs with each record current. No match leaves no current record.
    bool findFirst(const Condition& condition);
    // Returns how many records were marked; -1 when the file could not be written.
    int deleteMatching(const Condition& condition);
    bool purge();
    // New files of the current file's variant and password, written whole but not waited onto the disk; a file open
    // in the engine is not overwritten.
    bool copyMatching(const Text& path, const Condition& condition);
    bool writeSorted(const Text& path, const Text& field, bool ascending);

private:
    struct Cursor {
        std::shared_ptr<DatabaseFile> file;
        std::size_t position = 0; // a record index; the record count when there is no current record
        Text password;
    };
    // A protected file written and closed here, kept with the password it was opened with.
    struct ClosedFile {
        std::shared_ptr<DatabaseFile> file;
        Text password;
    };

    const Cursor* cursor(const Text& alias) const;
    Cursor* cursor(const Text& alias);
    const Cursor* current() const;
    Cursor* current();
    bool isOpen(const std::string& identity) const;
    // Decrypting and checking a protected file costs far more than a look at its stamp: a file written here and
    // closed is taken up again as it was while the file at its path is still the one it last read or wrote. Only
    // written ones are kept: a record file is opened again after each change, a sorted copy is made anew.
    std::shared_ptr<DatabaseFile> takeClosed(const Text& path, const Text& password,
                                             const std::optional<FileStamp>& onDisk);
    void keepClosed(const Cursor& cursor);
    static bool hasRecord(const Cursor& cursor);
    static std::size_t firstLiveFrom(const TableImage& table, std::size_t index);
    static FieldValue fieldAt(const Cursor& cursor, const Text& name);
    // Runs the condition with each live record of the file under `alias` current and collects the matching
    // record indexes, up to `limit`; nullopt when the condition closed, replaced or resized that file.
    std::optional<std::vector<std::size_t>> scan(const Text& alias, const Condition& condition, std::size_t limit);
    // Applies a change to the table of `file` and writes it; the change is undone when the write fails. Inside a
    // transaction on `file` the write waits for its end.
    bool change(DatabaseFile& file, const std::function<bool(TableImage&)>& apply);

    std::map<Text, Cursor> m_cursors;
    std::map<Text, ClosedFile> m_closed; // by the path the file was opened with
    std::optional<Text> m_current;
    DatabaseFile* m_heldBack = nullptr;
};

} // namespace velmora::platform
