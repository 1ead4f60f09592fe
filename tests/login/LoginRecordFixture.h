#pragma once

#include "login/LoginRecordFile.h"
#include "platform/db/Database.h"
#include "platform/files/FileSystem.h"
#include "tests/support/WindowTest.h"

#include <vector>

namespace velmora::testing {

// A remembered login as a test writes it into sys_vlm.xdb.
struct RememberedLogin {
    int type;
    Text name;
    Text password;
    bool remember;
    bool verifyUser;
    double lastLogin; // OLE date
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
        dbStoreField(Records::lastLoginField(), "fixture", DateTime{login.lastLogin});
    }
    dbCloseAll();
}

// The remembered logins in file order, as (type, name) pairs.
inline std::vector<std::pair<int, Text>> readRememberedLogins() {
    namespace Records = login::LoginRecordFile;
    using namespace platform;
    std::vector<std::pair<int, Text>> found;
    dbCloseAll();
    if (!dbOpen(Records::path(), "check", Records::password()))
        return found;
    dbFirst();
    for (int i = dbRecordCount(); i > 0; --i) {
        found.emplace_back(static_cast<int>(fieldNumber(dbField(Records::typeField()))),
                           fieldText(dbField(Records::nameField())));
        dbNext();
    }
    dbCloseAll();
    return found;
}

} // namespace velmora::testing
