/*
 * Keeps a map of aliases, where an entry pairs an in-memory database file with a record position
 * of its own, and works mostly on the alias opened or selected last. Navigation moves that
 * position over the records not marked as deleted. Single changes go through change(), which
 * alters the table and saves it, or leaves the saving to transaction() while that holds the file
 * back. Searches, deletions and filtered copies first collect record indexes through scan(),
 * because the caller's condition may itself call the engine. Protected files saved here and then
 * closed wait in a second small map, so that reopening them can skip the decryption.
 */
#include "platform/db/DatabaseEngine.h"

#include "platform/files/Paths.h"

#include <algorithm>
#include <filesystem>

namespace velmora::platform {
namespace {

// Drops the last extension only: "data/orders.old.db" gives "orders.old".
Text ownName(const Text& path) {
    return Text::fromUtf8(std::filesystem::path(toFileSystemPath(path)).stem().string());
}

// The program keeps two or three files; a few closed ones cover them.
constexpr std::size_t kMostClosedFiles = 4;

} // namespace

DatabaseEngine& DatabaseEngine::instance() {
    static DatabaseEngine engine;
    return engine;
}

bool DatabaseEngine::open(const Text& path, const Text& alias, const Text& password,
                          std::optional<std::uint64_t> mostBytes) {
    // The stamp is looked up just for a size limit or for a kept file it must be compared with. A
    // size equal to the limit still passes: with a limit of 100, a file of 100 bytes opens and one
    // of 101 does not.
    std::optional<FileStamp> onDisk;
    if (mostBytes || m_closed.contains(path)) {
        onDisk = regularFileStamp(path);
        if (mostBytes && (!onDisk || onDisk->size > *mostBytes))
            return false;
    }
    std::shared_ptr<DatabaseFile> file = takeClosed(path, password, onDisk);
    if (!file)
        file = DatabaseFile::open(path, password);
    if (!file)
        return false;
    // A file already open under another alias is shared rather than held twice; two tables of one
    // file would overwrite each other's changes on saving. The copy just read is dropped, but
    // reading it has checked the password first.
    for (const auto& [name, other] : m_cursors)
        if (other.file->identity() == file->identity()) {
            file = other.file;
            break;
        }
    const Text name = alias.empty() ? ownName(path) : alias;
    const std::size_t position = firstLiveFrom(file->table(), 0);
    // An alias already in use is pointed at the new file here. This comes after the last step that
    // can refuse the file, so a failed open leaves both the cursors and the current alias as they
    // were.
    m_cursors[name] = Cursor{std::move(file), position, password};
    m_current = name;
    return true;
}

bool DatabaseEngine::select(const Text& alias) {
    if (!cursor(alias))
        return false;
    m_current = alias;
    return true;
}

void DatabaseEngine::close(const Text& alias) {
    const auto found = m_cursors.find(alias);
    if (found == m_cursors.end())
        return;
    // The cursor is taken out of the map before keepClosed() runs, since that function refuses a
    // file some remaining cursor still uses.
    const Cursor closing = std::move(found->second);
    m_cursors.erase(found);
    if (m_current == alias)
        m_current.reset();
    keepClosed(closing);
}

void DatabaseEngine::closeAll() {
    std::map<Text, Cursor> closing;
    // Emptying the map first lets keepClosed() see no file as still open. Two aliases sharing one
    // file simply store the same entry twice.
    closing.swap(m_cursors);
    m_current.reset();
    for (const auto& [name, cursor] : closing)
        keepClosed(cursor);
}

int DatabaseEngine::recordCount() const {
    const Cursor* open = current();
    if (!open)
        return 0;
    const TableImage& table = open->file->table();
    int count = 0;
    for (std::size_t i = 0; i < table.recordCount(); ++i)
        count += table.isDeleted(i) ? 0 : 1;
    return count;
}

bool DatabaseEngine::first() {
    Cursor* open = current();
    if (!open)
        return false;
    open->position = firstLiveFrom(open->file->table(), 0);
    return hasRecord(*open);
}

bool DatabaseEngine::next() {
    Cursor* open = current();
    if (!open)
        return false;
    const TableImage& table = open->file->table();
    // The position can lie beyond the end when another alias of the same file has purged it: at
    // position 9 with 4 records left, it becomes 4, meaning no current record. From there the call
    // stays at the end and returns false.
    open->position = std::min(open->position, table.recordCount());
    if (open->position < table.recordCount())
        open->position = firstLiveFrom(table, open->position + 1);
    return hasRecord(*open);
}

int DatabaseEngine::recordNumber() const {
    const Cursor* open = current();
    if (!open || !hasRecord(*open))
        return 0;
    return static_cast<int>(open->file->table().recordNumber(open->position));
}

FieldValue DatabaseEngine::field(const Text& name) const {
    const Cursor* open = current();
    return open ? fieldAt(*open, name) : FieldValue(Text());
}

// The alias is looked up as given; an empty one does not stand for the current file here, as it
// does in storeField().
FieldValue DatabaseEngine::fieldOf(const Text& name, const Text& alias) const {
    const Cursor* open = cursor(alias);
    return open ? fieldAt(*open, name) : FieldValue(Text());
}

bool DatabaseEngine::storeField(const Text& name, const Text& alias, const FieldValue& value) {
    Cursor* open = alias.empty() ? current() : cursor(alias);
    if (!open || !hasRecord(*open))
        return false;
    const int index = open->file->table().fieldIndex(name);
    if (index < 0)
        return false;
    const std::size_t position = open->position;
    return change(*open->file, [&](TableImage& table) { return table.setValue(position, index, value); });
}

bool DatabaseEngine::appendBlank() {
    Cursor* open = current();
    if (!open || !change(*open->file, [](TableImage& table) { return table.appendBlank(); }))
        return false;
    // The new record is the last one: after 5 records it has index 5. Should a surrounding
    // transaction roll back to 5 records, that position equals the count again and reads as no
    // current record.
    open->position = open->file->table().recordCount() - 1;
    return true;
}

bool DatabaseEngine::transaction(const std::function<bool()>& changes) {
    Cursor* open = current();
    if (!open)
        return false;
    // This reference keeps the file alive until the save or the rollback, even if the changes
    // close its alias.
    const std::shared_ptr<DatabaseFile> file = open->file;
    // A nested call takes no copy and saves nothing; the outer call decides whether its changes
    // last.
    if (m_heldBack == file.get())
        return changes(); // already inside one: part of it
    // One file can be held back at a time, so a transaction on a second file is refused before its
    // changes run.
    if (m_heldBack)
        return false;
    TableImage before = file->table();
    m_heldBack = file.get();
    bool applied = false;
    try {
        applied = changes();
    } catch (...) {
        // The hold must be lifted on this path too, or later changes to the file would stay in
        // memory without being saved.
        m_heldBack = nullptr;
        file->table() = std::move(before);
        throw;
    }
    m_heldBack = nullptr;
    if (applied && file->save())
        return true;
    file->table() = std::move(before);
    return false;
}

bool DatabaseEngine::findFirst(const Condition& condition) {
    if (!m_current)
        return false;
    // The alias is copied because the condition may select another file; the result still belongs
    // to the file the search began on.
    const Text alias = *m_current;
    const std::optional<std::vector<std::size_t>> matches = scan(alias, condition, 1);
    if (!matches)
        return false;
    Cursor* open = cursor(alias);
    if (!open)
        return false;
    open->position = matches->empty() ? open->file->table().recordCount() : matches->front();
    return !matches->empty();
}

int DatabaseEngine::deleteMatching(const Condition& condition) {
    if (!m_current)
        return -1;
    const Text alias = *m_current;
    const std::optional<std::vector<std::size_t>> matches = scan(alias, condition, SIZE_MAX);
    if (!matches)
        return -1;
    Cursor* open = cursor(alias);
    if (!open)
        return -1;
    // The scan has moved the position, and the record it rests on may be about to be marked, so no
    // record stays current, whether or not the write succeeds.
    open->position = open->file->table().recordCount();
    if (matches->empty())
        return 0;
    const bool written = change(*open->file, [&](TableImage& table) {
        for (std::size_t index : *matches)
            table.setDeleted(index, true);
        return true;
    });
    return written ? static_cast<int>(matches->size()) : -1;
}

bool DatabaseEngine::purge() {
    Cursor* open = current();
    if (!open || !change(*open->file, [](TableImage& table) {
            table.removeDeleted();
            return true;
        }))
        return false;
    // No marked records are left, so index 0 is the first live one, or equals the count when the
    // table is now empty.
    open->position = 0;
    return true;
}

bool DatabaseEngine::copyMatching(const Text& path, const Condition& condition) {
    if (!current() || isOpen(DatabaseFile::identityOf(path)))
        return false;
    const Text alias = *m_current;
    // scan() moves the position as it goes, so it is noted here and put back before the copy is
    // made: copying leaves the current record where it was.
    const std::size_t before = current()->position;
    const std::optional<std::vector<std::size_t>> matches = scan(alias, condition, SIZE_MAX);
    if (!matches)
        return false;
    Cursor& open = *cursor(alias);
    open.position = before;
    const TableImage& table = open.file->table();
    TableImage copy = table.emptyCopy();
    for (std::size_t index : *matches)
        if (!copy.appendCopy(table.record(index)))
            return false;
    // Like a sorted copy, a filtered one is made to be read at once and made again whenever it is needed.
    return open.file->saveAs(path, std::move(copy), FileDurability::Scratch);
}

bool DatabaseEngine::writeSorted(const Text& path, const Text& field, bool ascending) {
    const Cursor* open = current();
    if (!open || isOpen(DatabaseFile::identityOf(path)))
        return false;
    const TableImage& table = open->file->table();
    const int index = table.fieldIndex(field);
    if (index < 0)
        return false;
    std::vector<std::pair<FieldValue, std::size_t>> keys;
    for (std::size_t i = 0; i < table.recordCount(); ++i)
        if (!table.isDeleted(i))
            keys.emplace_back(table.value(i, index), i);
    // Equal keys keep their file order in either direction.
    std::stable_sort(keys.begin(), keys.end(), [ascending](const auto& a, const auto& b) {
        // Descending order swaps the operands instead of reversing the result, which would reverse
        // ties too. For the values 2, 1, 2 in records 0, 1, 2, descending gives records 0, 2, 1
        // and ascending 1, 0, 2.
        return ascending ? a.first < b.first : b.first < a.first;
    });
    TableImage copy = table.emptyCopy();
    for (const auto& key : keys)
        if (!copy.appendCopy(table.record(key.second)))
            return false;
    // A sorted copy is made to be read at once and made again whenever it is needed: the disk is not waited for.
    return open->file->saveAs(path, std::move(copy), FileDurability::Scratch);
}

const DatabaseEngine::Cursor* DatabaseEngine::cursor(const Text& alias) const {
    const auto found = m_cursors.find(alias);
    return found == m_cursors.end() ? nullptr : &found->second;
}

DatabaseEngine::Cursor* DatabaseEngine::cursor(const Text& alias) {
    const auto found = m_cursors.find(alias);
    return found == m_cursors.end() ? nullptr : &found->second;
}

// The current file is remembered by alias, not by pointer, so closing or reopening an alias cannot
// leave a stale cursor behind.
const DatabaseEngine::Cursor* DatabaseEngine::current() const {
    return m_current ? cursor(*m_current) : nullptr;
}

DatabaseEngine::Cursor* DatabaseEngine::current() {
    return m_current ? cursor(*m_current) : nullptr;
}

bool DatabaseEngine::isOpen(const std::string& identity) const {
    return std::any_of(m_cursors.begin(), m_cursors.end(),
                       [&](const auto& entry) { return entry.second.file->identity() == identity; });
}

std::shared_ptr<DatabaseFile> DatabaseEngine::takeClosed(const Text& path, const Text& password,
                                                         const std::optional<FileStamp>& onDisk) {
    const auto found = m_closed.find(path);
    if (found == m_closed.end())
        return nullptr;
    const ClosedFile closed = std::move(found->second);
    // The entry goes even when it is refused below; open() then reads the file from the disk.
    m_closed.erase(found);
    // A file whose writes a transaction holds back is not the file on the disk.
    if (!onDisk || closed.password != password || closed.file.get() == m_heldBack || closed.file->stamp() != onDisk)
        return nullptr;
    return closed.file;
}

// Plain files and files merely read are not kept, nor is one still open under another alias. A
// file held back is left out because its table may yet be rolled back or differ from the disk.
void DatabaseEngine::keepClosed(const Cursor& cursor) {
    const std::shared_ptr<DatabaseFile>& file = cursor.file;
    if (!file->isProtected() || !file->wasSaved() || !file->stamp() || file.get() == m_heldBack ||
        std::any_of(m_cursors.begin(), m_cursors.end(), [&](const auto& entry) { return entry.second.file == file; }))
        return;
    // When the map is full, the entry first in path order makes room, whatever its age. Replacing
    // the entry of the same path needs no room.
    if (m_closed.size() >= kMostClosedFiles && !m_closed.contains(file->path()))
        m_closed.erase(m_closed.begin());
    m_closed.insert_or_assign(file->path(), ClosedFile{file, cursor.password});
}

bool DatabaseEngine::hasRecord(const Cursor& cursor) {
    return cursor.position < cursor.file->table().recordCount();
}

// Returns the record count when no live record follows. With records 1 and 2 of 4 marked, starting
// at 1 gives 3, and starting at 4 gives 4.
std::size_t DatabaseEngine::firstLiveFrom(const TableImage& table, std::size_t index) {
    while (index < table.recordCount() && table.isDeleted(index))
        ++index;
    return index;
}

FieldValue DatabaseEngine::fieldAt(const Cursor& cursor, const Text& name) {
    const int index = cursor.file->table().fieldIndex(name);
    if (index < 0 || !hasRecord(cursor))
        return Text();
    return cursor.file->table().value(cursor.position, index);
}

std::optional<std::vector<std::size_t>> DatabaseEngine::scan(const Text& alias, const Condition& condition,
                                                             std::size_t limit) {
    Cursor* open = cursor(alias);
    if (!open)
        return std::nullopt;
    // Holding the file keeps its address from being reused, so the comparison after the condition
    // reliably tells a replaced file from the same one.
    const std::shared_ptr<DatabaseFile> file = open->file;
    std::vector<std::size_t> matches;
    // The condition may call back into the engine: the alias is looked up again after every call, and a scan
    // whose file was closed, replaced or changed under it stops.
    const std::size_t count = file->table().recordCount();
    for (std::size_t i = 0; i < count && matches.size() < limit; ++i) {
        if (file->table().isDeleted(i))
            continue;
        // The position is left on the last record tried; callers set it themselves afterwards. An
        // empty condition matches nothing.
        open->position = i;
        const bool match = condition && condition();
        open = cursor(alias);
        if (!open || open->file != file || file->table().recordCount() != count)
            return std::nullopt;
        if (match)
            matches.push_back(i);
    }
    return matches;
}

bool DatabaseEngine::change(DatabaseFile& file, const std::function<bool(TableImage&)>& apply) {
    // A table change that fails changes nothing, so only the write needs the table as it was.
    if (&file == m_heldBack)
        return apply(file.table());
    // The whole table is copied for each change saved on its own. Many changes are cheaper inside
    // transaction(), which copies and saves once.
    TableImage before = file.table();
    if (!apply(file.table())) {
        file.table() = std::move(before);
        return false;
    }
    if (file.save())
        return true;
    file.table() = std::move(before);
    return false;
}

} // namespace velmora::platform
