/*
 * Gives the program free functions over one shared DatabaseEngine, which holds the open databases
 * and the selection, so a call without an alias depends on the calls made before it. Creating a
 * file goes past the engine: the image is built in memory, protected if there is a password, and
 * then written. The field helpers unpack a value of the expected type and fall back to a neutral
 * one.
 */
#include "platform/db/Database.h"

#include "platform/db/DatabaseEngine.h"
#include "platform/db/DatabaseFile.h"
#include "platform/files/FileSystem.h"

namespace velmora::platform {
namespace {

DatabaseEngine& engine() {
    return DatabaseEngine::instance();
}

} // namespace

bool dbOpen(const Text& path, const Text& alias, const Text& password, std::optional<std::uint64_t> mostBytes) {
    return engine().open(path, alias, password, mostBytes);
}

bool dbSelect(const Text& alias) {
    return engine().select(alias);
}

void dbClose(const Text& alias) {
    engine().close(alias);
}

void dbCloseAll() {
    engine().closeAll();
}

int dbRecordCount() {
    return engine().recordCount();
}

bool dbFirst() {
    return engine().first();
}

bool dbNext() {
    return engine().next();
}

int dbRecordNumber() {
    return engine().recordNumber();
}

FieldValue dbField(const Text& field) {
    return engine().field(field);
}

FieldValue dbFieldOf(const Text& field, const Text& alias) {
    return engine().fieldOf(field, alias);
}

bool dbStoreField(const Text& field, const Text& alias, const FieldValue& value) {
    return engine().storeField(field, alias, value);
}

bool dbAppendBlank() {
    return engine().appendBlank();
}

bool dbTransaction(const DbChanges& changes) {
    return engine().transaction(changes);
}

bool dbFindFirst(const DbCondition& condition) {
    return engine().findFirst(condition);
}

int dbDeleteMatching(const DbCondition& condition) {
    return engine().deleteMatching(condition);
}

bool dbPurge() {
    return engine().purge();
}

bool dbCopyMatching(const Text& file, const DbCondition& condition) {
    return engine().copyMatching(file, condition);
}

bool dbWriteSorted(const Text& file, const Text& field, bool ascending) {
    return engine().writeSorted(file, field, ascending);
}

// Empty bytes mean failure, whether the fields gave no table, no key could be made or the encoding
// failed. An empty password leaves the key unset and the image unprotected.
Bytes createDatabaseImage(const std::vector<FieldDefinition>& fields, const Text& password) {
    std::optional<TableImage> table = TableImage::withFields(fields);
    if (!table)
        return {};
    // Set before the encoding, so that the image carries the time.
    table->setSavedAt(now().oleDate);
    std::optional<ProtectedFormat::Key> key;
    if (!password.empty()) {
        key = ProtectedFormat::newKey(password);
        // Going on without a key would produce an unprotected image although a password was given.
        if (!key)
            return {};
    }
    return DatabaseFile::encode(*table, key).value_or(Bytes());
}

bool dbCreateFile(const Text& path, const std::vector<FieldDefinition>& fields, const Text& password) {
    const Bytes image = createDatabaseImage(fields, password);
    // An empty image ends the test before the write, so a failed build leaves a file already at
    // the path untouched.
    return !image.empty() && writeFileBytes(path, image, DatabaseFile::accessFor(!password.empty()));
}

// This helper and the three below don't convert between types: the text "12" gives 0 here, and the
// number 12 gives an empty text in fieldText.
double fieldNumber(const FieldValue& value) {
    const double* number = std::get_if<double>(&value);
    return number ? *number : 0;
}

Text fieldText(const FieldValue& value) {
    const Text* text = std::get_if<Text>(&value);
    return text ? *text : Text();
}

bool fieldBool(const FieldValue& value) {
    const bool* flag = std::get_if<bool>(&value);
    // False stands both for a stored false and for a value of another type.
    return flag && *flag;
}

DateTime fieldDateTime(const FieldValue& value) {
    const DateTime* date = std::get_if<DateTime>(&value);
    return date ? *date : DateTime{};
}

} // namespace velmora::platform
