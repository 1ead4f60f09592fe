#pragma once

#include "platform/files/Clock.h"
#include "platform/text/Text.h"

#include <functional>
#include <variant>
#include <vector>

namespace velmora::platform {

// The local table database. Files are opened under an alias; the file opened or selected last is the current
// one, and every operation without an alias works on it. Used from the user-interface thread only.

enum class FieldKind { Number, Text, Bool, DateTime };

// A field's value keeps its kind: double, Text, bool or DateTime.
using FieldValue = std::variant<double, Text, bool, DateTime>;

struct FieldDefinition {
    Text name; // GBK, as the files store it
    FieldKind kind = FieldKind::Text;
    int width = 0; // bytes, for text fields
};

// A caller's routine, run with each record current; true matches.
using DbCondition = std::function<bool()>;

// Opens `path` under `alias` (the file's own name when empty), with `password` for the protected variant (an
// empty password opens the plain variant). A file that is not a valid database of that variant and password
// does not open, and nothing is written to it.
bool dbOpen(const Text& path, const Text& alias = {}, const Text& password = {});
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
// Stores into the current record of the file under `alias`; the change is in the file when the call returns.
bool dbStoreField(const Text& field, const Text& alias, const FieldValue& value);
// Appends a blank record (zero, empty, false, zero date) and makes it current.
bool dbAppendBlank();

bool dbFindFirst(const DbCondition& condition);
// Marks the matching records as deleted; dbPurge removes the marked ones from the file.
int dbDeleteMatching(const DbCondition& condition);
bool dbPurge();
// New files from the current one, of the same variant and password.
bool dbCopyMatching(const Text& file, const DbCondition& condition);
// Sorted on `field`; with `ascending` false the largest (for a date: the latest) comes first.
bool dbWriteSorted(const Text& file, const Text& field, bool ascending);

// An empty database of these fields, ready to be written to a file: plain with an empty password, protected
// otherwise.
Bytes createDatabaseImage(const std::vector<FieldDefinition>& fields, const Text& password = {});

// Reading a value as the kind the caller expects; another kind gives 0, "", false or the zero date.
double fieldNumber(const FieldValue& value);
Text fieldText(const FieldValue& value);
bool fieldBool(const FieldValue& value);
DateTime fieldDateTime(const FieldValue& value);

} // namespace velmora::platform
