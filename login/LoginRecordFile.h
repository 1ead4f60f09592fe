#pragma once

#include "login/LoginInput.h"
#include "platform/db/Field.h"
#include "platform/text/Text.h"

#include <cstdint>
#include <vector>

namespace velmora::login {

using platform::Text;

// The remembered logins, sys_vlm.xdb beside the program (one record per login type and name), and its copy sorted
// on the last login, sys_temp.xdb, rebuilt whenever a login type is chosen. Both are protected by one password.
namespace LoginRecordFile {

Text path();
Text sortedCopyPath();
const Text& alias();
const Text& sortedCopyAlias();
const Text& password();
// A larger file is not read: it is no record file of this program. 10,000 records take 2,780,608 bytes.
inline constexpr std::uint64_t kMostFileBytes = 16 * 1024 * 1024;

// The fields of a record.
const Text& typeField();       // number: login type 1, 2 or 3
const Text& nameField();       // text: the login name as typed
const Text& passwordField();   // text
const Text& rememberField();   // bool: fill the password back in
const Text& verifyUserField(); // bool
const Text& lastLoginField();  // date-time

// The six fields, in file order.
const std::vector<platform::FieldDefinition>& fields();
// Starts deriving the file's key while the program does other work: the login window opens the file as it is made.
void deriveKeyAhead();
// Writes an empty record file, replacing any there.
bool create();
// Writes the empty file when there is none.
void createIfMissing();
// Closes every open database and opens the record file as the current one, on its first record.
bool openAsCurrent();
// The file is there, but does not open as the record file: too large, or readable but damaged or under another
// password. Not so for a file that cannot be read, nor for a folder or anything else that is no file.
bool isDamaged();
// Opens as openAsCurrent does; a damaged file is first moved aside, kept as "sys_vlm.xdb.damaged" (or "-2", "-3" ...
// after it), and an empty one takes its place.
bool openAsCurrentReplacingDamaged();
// Remembers a successful login of `loginType` in one write of the record file (a damaged one is replaced first), which
// stays open as the current one: the record of the type and name, appended when there is none, with the password only
// while it is to be remembered and the time of the login. A record is never written in part: a name the file cannot
// hold whole is not remembered, and a password it cannot hold whole is not remembered either. False when nothing was
// written.
bool rememberLogin(int loginType, const LoginInput& input);

} // namespace LoginRecordFile
} // namespace velmora::login
