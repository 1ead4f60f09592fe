#pragma once

#include "platform/db/Database.h"
#include "platform/files/FileSystem.h"
#include "tests/support/WindowTest.h"

#include <gtest/gtest.h>

namespace velmora::testing {

using platform::Bytes;
using platform::DateTime;
using platform::FieldDefinition;
using platform::FieldKind;
using platform::FieldValue;

// A database test: a program folder of its own and no database open before or after.
class DatabaseTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        platform::dbCloseAll();
    }
    void TearDown() override {
        platform::dbCloseAll();
        WindowTest::TearDown();
    }

    // An empty database of these fields at `path`.
    static void createDatabase(const Text& path, const std::vector<FieldDefinition>& fields,
                               const Text& password = {}) {
        const Bytes image = platform::createDatabaseImage(fields, password);
        ASSERT_FALSE(image.empty());
        ASSERT_TRUE(platform::writeFileBytes(path, image, platform::FileAccess::OwnerOnly));
    }

    static Bytes fileBytes(const Text& path) { return platform::readFileBytes(path).value_or(Bytes()); }
};

// One field of each kind.
inline std::vector<FieldDefinition> allKindsFields() {
    return {{gbk("数量"), FieldKind::Number},
            {gbk("名称"), FieldKind::Text, 8},
            {gbk("记住"), FieldKind::Bool},
            {gbk("时间"), FieldKind::DateTime}};
}

} // namespace velmora::testing
