#pragma once

#include "platform/db/Field.h"
#include "platform/text/Text.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace velmora::platform {

// The local table database. Files are opened under an alias; the file opened or selected last is the current
// one, and every operation without an alias works on it. Used from the user-interface thread only.
//
// Field kinds and the codes the files give them: text 10 (fixed width, NUL-filled), number 20 and date-time 40
// (8-byte doubles, a date as the OLE Automation date) and bool 30 (one byte, 0 or 1).

// A caller's routine, run with each record current; true matches.
using DbCondition = std::function<bool()>;
// A caller's routine that changes the current file; false when a change it needed could not be made.
using DbChanges = std::function<bool()>;

// Opens `path` under `alias` (the file's own name without extension when empty), with `password` for the
// protected variant (an empty password opens the plain variant). A file that is not a valid database of that
// variant and password does not open, nothing is written to it and nothing else changes. With `mostBytes`, neither
// does a file larger than that or anything but a regular file.
bool dbOpen(const Text& path, const Text& alias = {}, const Text& password = {},
            std::optional<std::uint64_t> mostBytes = std::nullopt);
bool dbSelect(const Text& alias);
void dbClose(const Text& alias);
void dbCloseAll();

int dbRecordCount();
bool dbFirst();
bool dbNext();
// The 1-based number of the current record; 0 when there is none.
int dbRecordNumber();

// The value of a field of the current record of the current file, or of the file under `alias`. A missing field
// or record reads as the empty value of no kind: an empty Text.
FieldValue dbField(const Text& field);
FieldValue dbFieldOf(const Text& field, const Text& alias);
// Stores into the current record of the file under `alias` (the current file when empty); the change is in the
// file when the call returns. A value of another kind than the field's, or a text longer than the field or
// holding a NUL, is not stored.
bool dbStoreField(const Text& field, const Text& alias, const FieldValue& value);
// Appends a blank record (zero, empty, false, zero date) and makes it current.
bool dbAppendBlank();
// Runs `changes` (stores, appends, deletions) on the current file and writes the file once: killed at any moment,
// it holds the old records or the new ones. When `changes` returns false or the write fails, none of them is
// made.
bool dbTransaction(const DbChanges& changes);

// Runs with each record current; a match becomes current, no match leaves no current record.
bool dbFindFirst(const DbCondition& condition);
// Marks the matching records as deleted and returns how many (-1 when the file could not be written); marked
// records are skipped by navigation, counts and copies until dbPurge removes them from the file and numbers the
// rest anew.
int dbDeleteMatching(const DbCondition& condition);
bool dbPurge();
// New files from the current one, of the same variant and password, replacing any file there; a file that is
// open in the engine is not overwritten. A copy is for reading soon after: it is written whole, but not waited onto
// the disk.
bool dbCopyMatching(const Text& file, const DbCondition& condition);
// Sorted on `field`; with `ascending` false the largest (for a date: the latest) comes first. Equal values keep
// their file order. The copy, too, is for reading soon after.
bool dbWriteSorted(const Text& file, const Text& field, bool ascending);

// An empty database of these fields, ready to be written to a file: plain with an empty password, protected
// otherwise. Empty for unusable fields (no fields, a name empty, repeated or over 20 bytes, a text width
// outside 1 to 65535).
Bytes createDatabaseImage(const std::vector<FieldDefinition>& fields, const Text& password = {});
// Writes such an empty database to `path`, replacing any file there (a protected one readable and writable by its
// owner only, a plain one as the umask allows); false for unusable fields or a file that could not be written.
bool dbCreateFile(const Text& path, const std::vector<FieldDefinition>& fields, const Text& password = {});

// Reading a value as the kind the caller expects; another kind gives 0, "", false or the zero date.
double fieldNumber(const FieldValue& value);
Text fieldText(const FieldValue& value);
bool fieldBool(const FieldValue& value);
DateTime fieldDateTime(const FieldValue& value);

} // namespace velmora::platform
