#include "platform/files/Clock.h"
#include "platform/files/FileSystem.h"
#include "platform/files/IniFile.h"
#include "platform/files/Paths.h"
#include "platform/files/Registry.h"
#include "platform/files/SystemDesktop.h"
#include "tests/support/WindowTest.h"

#include <QFile>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace velmora::platform {
namespace {

using FilesTest = testing::WindowTest;
using testing::gbk;

TEST_F(FilesTest, ProgramPathsMapBackslashes) {
    EXPECT_EQ(programFolder(), Text::fromUtf8(folder.path().toStdString()));
    EXPECT_EQ(toFileSystemPath("a\\b\\c.ini"), "a/b/c.ini");
    EXPECT_EQ(toFileSystemPath(gbk("目录\\文件")), "目录/文件");
}

TEST_F(FilesTest, WritesReplaceFilesWholeAndOwnerOnlyWhenAsked) {
    const Text path = programPath("record.bin");
    EXPECT_FALSE(fileExists(path));
    ASSERT_TRUE(writeFileBytes(path, "first"));
    ASSERT_TRUE(writeFileBytes(path, std::string("sec\0nd", 6), FileAccess::OwnerOnly));
    EXPECT_EQ(readFileBytes(path), std::string("sec\0nd", 6));
    const auto permissions = QFile::permissions(QString::fromStdString(toFileSystemPath(path)));
    EXPECT_EQ(permissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    EXPECT_TRUE(deleteFile(path));
    EXPECT_FALSE(readFileBytes(path).has_value());
    EXPECT_FALSE(writeFileBytes(programPath("missing-folder\\x.bin"), "x"));
}

TEST_F(FilesTest, IniValuesReadBackAndKeepTheirNeighbours) {
    const Text ini = programPath("color.ini");
    EXPECT_EQ(iniReadText(ini, "face", "bg"), Text());
    EXPECT_EQ(iniReadText(ini, "face", "bg", "7"), Text("7"));
    ASSERT_TRUE(iniWriteText(ini, "face", "bg", "16774891"));
    ASSERT_TRUE(iniWriteText(ini, "face", "fg", "16776183"));
    ASSERT_TRUE(iniWriteText(ini, "other", "name", gbk("张三")));
    ASSERT_TRUE(iniWriteText(ini, "face", "bg", "1"));
    EXPECT_EQ(iniReadText(ini, "face", "bg"), Text("1"));
    EXPECT_EQ(iniReadText(ini, "face", "fg"), Text("16776183"));
    EXPECT_EQ(iniReadText(ini, "other", "name"), gbk("张三"));
    EXPECT_EQ(iniReadText(ini, "other", "bg"), Text());

    // A file edited by hand: blanks, comments and LF line ends.
    ASSERT_TRUE(writeFileBytes(ini, "; skin\n[face]\n bg = 42 \nln=\n"));
    EXPECT_EQ(iniReadText(ini, "face", "bg"), Text("42"));
    EXPECT_EQ(iniReadText(ini, "face", "ln", "x"), Text());
}

TEST_F(FilesTest, AnIniFileOverTheLimitReadsAsEmptyAndIsReplacedByTheNextWrite) {
    const Text ini = programPath("color.ini");
    const std::string entry = "[face]\r\nbg=42\r\n";
    const struct {
        std::size_t size;
        const char* value;
    } cases[] = {{kMaxIniFileBytes, "42"}, {kMaxIniFileBytes + 1, ""}, {1024 * 1024, ""}};
    for (const auto& c : cases) {
        ASSERT_TRUE(writeFileBytes(ini, entry + std::string(c.size - entry.size(), ';')));
        EXPECT_EQ(iniReadText(ini, "face", "bg"), Text(c.value)) << c.size;
    }
    ASSERT_TRUE(iniWriteText(ini, "face", "fg", "7"));
    EXPECT_EQ(readFileBytes(ini), "[face]\r\nfg=7\r\n");
}

TEST_F(FilesTest, AnIniFileIsParsedOncePerChange) {
    const Text ini = programPath("color.ini");
    const std::filesystem::path file = toFileSystemPath(ini);
    ASSERT_TRUE(writeFileBytes(ini, "[face]\r\nbg=1\r\n"));
    EXPECT_EQ(iniReadText(ini, "face", "bg"), Text("1"));

    // Bytes changed in place behind the same size, time and identity: the values read before still stand.
    const auto written = std::filesystem::last_write_time(file);
    {
        std::fstream inPlace(file, std::ios::in | std::ios::out | std::ios::binary);
        inPlace.seekp(11);
        inPlace.put('2');
    }
    std::filesystem::last_write_time(file, written);
    EXPECT_EQ(iniReadText(ini, "face", "bg"), Text("1"));

    // A change the file's time shows is read.
    std::filesystem::last_write_time(file, written + std::chrono::seconds(1));
    EXPECT_EQ(iniReadText(ini, "face", "bg"), Text("2"));
    ASSERT_TRUE(iniWriteText(ini, "face", "bg", "3"));
    EXPECT_EQ(iniReadText(ini, "face", "bg"), Text("3"));
    ASSERT_TRUE(writeFileBytes(ini, "[face]\r\nbg=4\r\n"));
    EXPECT_EQ(iniReadText(ini, "face", "bg"), Text("4"));
    ASSERT_TRUE(deleteFile(ini));
    EXPECT_EQ(iniReadText(ini, "face", "bg", "none"), Text("none"));
}

TEST_F(FilesTest, IniWritesSetSeveralKeysAtOnce) {
    const Text ini = programPath("color.ini");
    ASSERT_TRUE(writeFileBytes(ini, "; skin\n[face]\nfg=0\n[other]\nx=1\n"));
    ASSERT_TRUE(iniWriteTexts(ini, "face", {{"bg", "16774891"}, {"fg", "16776183"}, {"ln", "13018247"}}));
    EXPECT_EQ(readFileBytes(ini),
              "; skin\r\n[face]\r\nfg=16776183\r\nbg=16774891\r\nln=13018247\r\n[other]\r\nx=1\r\n");
}

TEST_F(FilesTest, RegistryStandInReadsValuesByPath) {
    ASSERT_TRUE(
        writeFileBytes(registryFilePath(),
                       "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSInfo]\r\nPath=/usr/bin/msinfo\r\n"));
    EXPECT_EQ(registryReadText(RegistryHive::LocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSInfo\\Path"),
              Text("/usr/bin/msinfo"));
    EXPECT_EQ(registryReadText(RegistryHive::CurrentUser, "SOFTWARE\\Microsoft\\Shared Tools\\MSInfo\\Path"), Text());
}

TEST(CommandLine, SplitsAtBlanksWithoutQuoting) {
    const ProgramCommand command = splitCommandLine("dir\\prog.exe  vlid \"a b\" x");
    EXPECT_EQ(command.program, "dir/prog.exe");
    EXPECT_EQ(command.arguments, (std::vector<std::string>{"vlid", "\"a", "b\"", "x"}));
    EXPECT_TRUE(splitCommandLine("   ").program.empty());
}

TEST_F(FilesTest, ProgramStartsGoThroughTheDesktop) {
    EXPECT_TRUE(runProgram("prog.exe a b"));
    EXPECT_TRUE(openInBrowser("http://127.0.0.1/shop_view.asp"));
    exitProcess(0);
    EXPECT_EQ(desktop.programStarts, (std::vector<Text>{"prog.exe a b"}));
    EXPECT_EQ(desktop.browserOpens, (std::vector<Text>{"http://127.0.0.1/shop_view.asp"}));
    EXPECT_EQ(desktop.exits, (std::vector<int>{0}));
}

TEST(Clock, AnInstalledClockServesNowAndPauseUntilItGoes) {
    {
        testing::ManualClock manual;
        EXPECT_EQ(now(), testing::ManualClock::kStart);
        pause(500);
        EXPECT_EQ(manual.pauses, std::vector<int>{500});
        EXPECT_DOUBLE_EQ(now().oleDate, testing::ManualClock::kStart.oleDate + 500.0 / 86400000);
    }
    EXPECT_GT(now().oleDate, testing::ManualClock::kStart.oleDate + 1);
}

TEST(Clock, NowIsAnOleDateOfToday) {
    const DateTime current = now();
    EXPECT_GT(current.oleDate, 45000.0); // after 2023
    EXPECT_LT(current.oleDate, 80000.0);
}

} // namespace
} // namespace velmora::platform
