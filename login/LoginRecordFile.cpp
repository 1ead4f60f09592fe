/*
 * Stores remembered logins in a password-protected database file and replaces that file when it is
 * damaged. The writing path is rememberLogin: it opens the file as the current database, moving a
 * damaged one aside first, then finds or appends the record and fills it inside one transaction.
 * Creating, opening and probing take path, alias and password from the same small functions, so
 * they agree on them.
 */
#include "login/LoginRecordFile.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseEngine.h"
#include "platform/db/DatabaseFile.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "platform/text/Numbers.h"

namespace velmora::login::LoginRecordFile {

using namespace platform;

Text path() {
    return programFolder() + "\\sys_vlm.xdb";
}

Text sortedCopyPath() {
    return programFolder() + "\\sys_temp.xdb";
}

const Text& alias() {
    static const Text name("sys");
    return name;
}

const Text& sortedCopyAlias() {
    static const Text name("sys_temp");
    return name;
}

const Text& password() {
    static const Text secret("618094");
    return secret;
}

const Text& typeField() {
    return "类型"_gbk;
}

const Text& nameField() {
    return "名称"_gbk;
}

const Text& passwordField() {
    return "密码"_gbk;
}

const Text& rememberField() {
    return "记住密码"_gbk;
}

const Text& verifyUserField() {
    return "验证用户"_gbk;
}

const Text& lastLoginField() {
    return "最后登陆时间"_gbk;
}

const std::vector<FieldDefinition>& fields() {
    static const std::vector<FieldDefinition> definitions = {
        {typeField(), FieldKind::Number},        {nameField(), FieldKind::Text, 128},
        {passwordField(), FieldKind::Text, 128}, {rememberField(), FieldKind::Bool},
        {verifyUserField(), FieldKind::Bool},    {lastLoginField(), FieldKind::DateTime},
    };
    return definitions;
}

bool create() {
    return dbCreateFile(path(), fields(), password());
}

namespace {

// Whether the file is one to read: a regular file no larger than a record file gets.
bool sizeFits() {
    const std::optional<std::uint64_t> size = regularFileSize(path());
    return size && *size <= kMostFileBytes;
}

} // namespace

void deriveKeyAhead() {
    if (sizeFits())
        DatabaseFile::deriveKeyAhead(path(), password());
}

void createIfMissing() {
    if (!fileExists(path()))
        create();
}

bool openAsCurrent() {
    // Comes before the attempt to open, so after a failure the databases that were open earlier
    // are closed as well.
    dbCloseAll();
    if (!dbOpen(path(), alias(), password(), kMostFileBytes))
        return false;
    dbSelect(alias());
    dbFirst();
    return true;
}

bool isDamaged() {
    const std::optional<std::uint64_t> size = regularFileSize(path());
    if (!size)
        return false;
    if (*size > kMostFileBytes)
        return true;
    // An engine of its own: the program's open files stay as they are.
    DatabaseEngine probe;
    // The read comes first because a file that cannot be read must not count as damaged:
    // openAsCurrentReplacingDamaged would otherwise move it aside.
    return readFileBytes(path()).has_value() && !probe.open(path(), alias(), password());
}

bool openAsCurrentReplacingDamaged() {
    if (openAsCurrent())
        return true;
    // A file that failed to open without being damaged stops here, so create does not replace
    // logins that may still be good. A missing file stops here too, since isDamaged is false for
    // it; createIfMissing covers that case.
    if (!isDamaged() || !moveFileAside(path(), "damaged"))
        return false;
    return create() && openAsCurrent();
}

bool rememberLogin(int loginType, const LoginInput& input) {
    if (!openAsCurrentReplacingDamaged())
        return false;
    const auto loginRecordMatches = [&] {
        return numbersEqual(fieldNumber(dbFieldOf(typeField(), alias())), loginType) &&
               fieldText(dbFieldOf(nameField(), alias())) == input.name;
    };
    return dbTransaction([&] {
        // Appends only when the search finds nothing: the same name under type 1 twice keeps one
        // record, while types 1 and 2 give two.
        if (!dbFindFirst(loginRecordMatches) &&
            !(dbAppendBlank() && dbStoreField(typeField(), alias(), static_cast<double>(loginType)) &&
              dbStoreField(nameField(), alias(), input.name)))
            return false;
        // The flag never claims a password the record does not hold.
        const bool passwordKept = input.rememberPassword && dbStoreField(passwordField(), alias(), input.password);
        // When no password is kept, the field is emptied, which also wipes one saved by an earlier
        // login. The flag then stores false even if remembering was asked for.
        return (passwordKept || dbStoreField(passwordField(), alias(), Text())) &&
               dbStoreField(rememberField(), alias(), passwordKept) &&
               dbStoreField(verifyUserField(), alias(), input.verifyUser) &&
               dbStoreField(lastLoginField(), alias(), now());
    });
}

} // namespace velmora::login::LoginRecordFile
