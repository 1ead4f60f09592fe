#include "login/LoginRecordFile.h"
#include "platform/db/Database.h"
#include "platform/files/Clock.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "tests/login/LoginRecordFixture.h"
#include "tests/support/CaseName.h"

#include <QFile>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace velmora::login {
namespace {

using namespace platform;
using testing::gbk;
using testing::ManualClock;
namespace Records = LoginRecordFile;

using testing::readRememberedLogins;
using testing::RememberedLogin;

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

// The k-th login of a long run (k from 1): every other one appends a record, the ones between update the record the
// one before appended, and each field changes with k, so a record written in part shows.
LoginInput runLogin(int k) {
    return {.name = Text("user" + std::to_string(k / 2)),
            .password = Text("pw" + std::to_string(k)),
            .rememberPassword = k % 3 != 0,
            .verifyUser = k % 2 == 1};
}

DateTime runLoginTime(int k) {
    return DateTime{ManualClock::kStart.oleDate + k};
}

// The file after the first `count` logins of the run.
std::vector<RememberedLogin> afterRunLogins(int count) {
    std::vector<RememberedLogin> logins;
    for (int k = 1; k <= count; ++k) {
        const LoginInput input = runLogin(k);
        const RememberedLogin login{1,
                                    input.name,
                                    input.rememberPassword ? input.password : Text(),
                                    input.rememberPassword,
                                    input.verifyUser,
                                    runLoginTime(k)};
        if (k % 2 == 0 || k == 1)
            logins.push_back(login);
        else
            logins.back() = login;
    }
    return logins;
}

// How many logins of the run the file holds: the last login time tells.
int runLoginsIn(const std::vector<RememberedLogin>& logins) {
    int count = 0;
    for (const RememberedLogin& login : logins)
        count = std::max(count, static_cast<int>(std::lround(login.lastLogin.oleDate - ManualClock::kStart.oleDate)));
    return count;
}

// A child process goes on with the run of logins, each in the one write a login makes, and is killed at a random
// moment; every time the file holds the records of a whole number of logins. The first round lets the child finish
// one login and times it, so that the later kills fall within a login or two however busy the machine is.
TEST_F(LoginRecordFileTest, KilledAtAnyMomentTheFileHoldsTheRecordsBeforeOrAfterALogin) {
    ASSERT_TRUE(Records::create());
    dbCloseAll();
    std::mt19937 random(20240611);
    std::chrono::microseconds loginTime{0};
    int logins = 0;
    for (int round = 0; round < 40; ++round) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Says "s" when it starts its first login and "d" after each login written.
            close(progress[0]);
            for (int k = 1;; ++k) {
                clock.advance(86'400'000);
                if (k <= logins)
                    continue;
                if (k == logins + 1 && write(progress[1], "s", 1) != 1)
                    _exit(2);
                Records::rememberLogin(1, runLogin(k));
                if (write(progress[1], "d", 1) != 1)
                    _exit(2);
            }
        }
        close(progress[1]);
        char said = 0;
        const bool started = read(progress[0], &said, 1) == 1;
        if (round == 0) {
            const auto start = std::chrono::steady_clock::now();
            EXPECT_EQ(read(progress[0], &said, 1), 1);
            loginTime = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        } else {
            std::uniform_int_distribution<long> killAfter(0, 2 * loginTime.count());
            std::this_thread::sleep_for(std::chrono::microseconds(killAfter(random)));
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(progress[0]);
        ASSERT_TRUE(started);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round << ": " << status;

        const std::optional<std::vector<RememberedLogin>> stored = readRememberedLogins();
        ASSERT_TRUE(stored.has_value()) << "round " << round << ": not a valid record file";
        const int held = runLoginsIn(*stored);
        ASSERT_GE(held, round == 0 ? 1 : logins) << "round " << round;
        ASSERT_EQ(*stored, afterRunLogins(held)) << "round " << round;
        logins = held;
    }
}

struct RememberCase {
    const char* name; // of the case
    std::string loginName;
    std::string password;
    bool stored;                // whether the record of the name is there afterwards
    const char* storedPassword; // and then what it holds
    bool storedRemember;
};

void PrintTo(const RememberCase& c, std::ostream* out) {
    *out << c.name;
}

class RememberLoginTest : public LoginRecordFileTest, public ::testing::WithParamInterface<RememberCase> {};

// The file already remembers 10001 with its password; each case logs in with 「记住密码」 ticked.
TEST_P(RememberLoginTest, ARecordIsWrittenWholeOrNotAtAll) {
    const RememberCase& c = GetParam();
    const RememberedLogin remembered{1, "10001", "old", true, false, ManualClock::kStart};
    ASSERT_TRUE(Records::create());
    ASSERT_TRUE(Records::rememberLogin(1, {.name = "10001", .password = "old", .rememberPassword = true}));
    const Bytes before = readFileBytes(Records::path()).value_or(Bytes());
    clock.advance(60'000);

    EXPECT_EQ(
        Records::rememberLogin(1, {.name = Text(c.loginName), .password = Text(c.password), .rememberPassword = true}),
        c.stored);
    if (!c.stored) {
        EXPECT_TRUE(readFileBytes(Records::path()) == before) << "the file was written";
        return;
    }
    std::vector<RememberedLogin> expected = {remembered};
    const RememberedLogin written{1, Text(c.loginName), c.storedPassword, c.storedRemember, false, clock.now()};
    if (c.loginName == "10001")
        expected[0] = written;
    else
        expected.push_back(written);
    EXPECT_EQ(readRememberedLogins(), expected);
}

const std::string kFullName(128, 'n');
const std::string kFullPassword(128, 'p');
// 65 characters of two bytes each.
const std::string kLongChineseName = [] {
    std::string name;
    for (int i = 0; i < 65; ++i)
        name += gbk("张").bytes();
    return name;
}();

INSTANTIATE_TEST_SUITE_P(NamesAndPasswords, RememberLoginTest,
                         ::testing::Values(RememberCase{"NameThatFillsTheField", kFullName, "pw", true, "pw", true},
                                           RememberCase{"NameOneByteTooLong", kFullName + "n", "pw", false, "", false},
                                           RememberCase{"ChineseNameTooLong", kLongChineseName, "pw", false, "", false},
                                           RememberCase{"PasswordThatFillsTheField", "10002", kFullPassword, true,
                                                        kFullPassword.c_str(), true},
                                           RememberCase{"PasswordTooLong", "10002", kFullPassword + "p", true, "",
                                                        false},
                                           RememberCase{"PasswordTooLongForARememberedLogin", "10001",
                                                        kFullPassword + "p", true, "", false}),
                         testing::caseName<RememberCase>);

} // namespace
} // namespace velmora::login
