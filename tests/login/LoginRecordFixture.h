#pragma once

#include "login/LoginRecordFile.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseEngine.h"
#include "platform/files/FileSystem.h"
#include "tests/support/WindowTest.h"

#include <optional>
#include <ostream>
#include <vector>

namespace velmora::testing {

// A remembered login as sys_vlm.xdb holds it.
struct RememberedLogin {
    int type = 0;
    Text name;
    Text password;
    bool remember = false;
    bool verifyUser = false;
    platform::DateTime lastLogin;
    friend bool operator==(const RememberedLogin&, const RememberedLogin&) = default;
    friend std::ostream& operator<<(std::ostream& out, const RememberedLogin& login) {
        return out << login.type << " " << login.name.toUtf8() << " " << login.password.toUtf8() << " "
                   << login.remember << " " << login.verifyUser << " " << login.lastLogin.oleDate;
    }
};

// Writes a record file holding exactly these logins, through the engine.
inline void writeRememberedLogins(const std::vector<RememberedLogin>& logins) {
    namespace Records = login::LoginRecordFile;
    using namespace platform;
    dbCloseAll();
    ASSERT_TRUE(Records::create());
    ASSERT_TRUE(dbOpen(Records::path(), "fixture", Records::password()));
    for (const RememberedLogin& login : logins) {
        ASSERT_TRUE(dbAppendBlank());
        dbStoreField(Records::typeField(), "fixture", static_cast<double>(login.type));
        dbStoreField(Records::nameField(), "fixture", login.name);
        dbStoreField(Records::passwordField(), "fixture", login.password);
        dbStoreField(Records::rememberField(), "fixture", login.remember);
        dbStoreField(Records::verifyUserField(), "fixture", login.verifyUser);
        dbStoreField(Records::lastLoginField(), "fixture", login.lastLogin);
    }
    dbCloseAll();
}

// The remembered logins in file order, read by an engine of their own (the program's open files stay as they are);
// nullopt when the file is no valid record file.
inline std::optional<std::vector<RememberedLogin>> readRememberedLogins() {
    namespace Records = login::LoginRecordFile;
    using namespace platform;
    DatabaseEngine reader;
    if (!reader.open(Records::path(), "check", Records::password()))
        return std::nullopt;
    std::vector<RememberedLogin> logins;
    for (bool more = reader.first(); more; more = reader.next())
        logins.push_back(
            {static_cast<int>(fieldNumber(reader.field(Records::typeField()))),
             fieldText(reader.field(Records::nameField())), fieldText(reader.field(Records::passwordField())),
             fieldBool(reader.field(Records::rememberField())), fieldBool(reader.field(Records::verifyUserField())),
             fieldDateTime(reader.field(Records::lastLoginField()))});
    return logins;
}

// The same; none when there is no valid file.
inline std::vector<RememberedLogin> rememberedLogins() {
    return readRememberedLogins().value_or(std::vector<RememberedLogin>{});
}

} // namespace velmora::testing
