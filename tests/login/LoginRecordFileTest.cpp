#include "login/LoginRecordFile.h"
#include "platform/db/Database.h"
#include "platform/files/Clock.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "tests/support/WindowTest.h"

#include <QFile>
#include <gtest/gtest.h>

namespace velmora::login {
namespace {

using namespace platform;
using testing::gbk;
namespace Records = LoginRecordFile;

class LoginRecordFileTest : public testing::WindowTest {
protected:
    void TearDown() override {
        dbCloseAll();
        WindowTest::TearDown();
    }
};

TEST_F(LoginRecordFileTest, ANewFileIsAnEmptyProtectedFileOfTheSixFields) {
    ASSERT_TRUE(Records::create());
    const Bytes image = readFileBytes(Records::path()).value_or(Bytes());
    EXPECT_EQ(image.substr(0, 4), "XQDE");
    const auto permissions = QFile::permissions(QString::fromStdString(toFileSystemPath(Records::path())));
    EXPECT_EQ(permissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    EXPECT_FALSE(dbOpen(Records::path(), "sys"));
    EXPECT_FALSE(dbOpen(Records::path(), "sys", "618095"));
    ASSERT_TRUE(dbOpen(Records::path(), "sys", "618094"));
    EXPECT_EQ(dbRecordCount(), 0);
    ASSERT_TRUE(dbAppendBlank());
    EXPECT_TRUE(dbStoreField(gbk("类型"), "sys", 2.0));
    EXPECT_TRUE(dbStoreField(gbk("名称"), "sys", gbk("张三")));
    EXPECT_TRUE(dbStoreField(gbk("密码"), "sys", Text("secret")));
    EXPECT_TRUE(dbStoreField(gbk("记住密码"), "sys", true));
    EXPECT_TRUE(dbStoreField(gbk("验证用户"), "sys", false));
    EXPECT_TRUE(dbStoreField(gbk("最后登陆时间"), "sys", now()));
    EXPECT_NE(readFileBytes(Records::path()), image);
}

TEST_F(LoginRecordFileTest, AnExistingFileIsKept) {
    ASSERT_TRUE(writeFileBytes(Records::path(), "not yet a database"));
    Records::createIfMissing();
    EXPECT_EQ(readFileBytes(Records::path()), Bytes("not yet a database"));
}

} // namespace
} // namespace velmora::login
