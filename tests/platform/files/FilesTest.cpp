/*
 * Checks the file layer inside the test's own program folder: path mapping, whole-file writes, INI
 * values, leftover temporaries, the registry file, program starts and the clock. Writes replace a
 * file with a new one, and many tests rest on that: modes follow the current umask, inode numbers
 * reveal whether a write took place, and the INI reader notices a change by size, time or
 * identity. Program starts, browser calls and exits end up in the fixture's `desktop`, which
 * records them for the test to compare.
 */
#include "platform/files/Clock.h"
#include "platform/files/FileSystem.h"
#include "platform/files/IniFile.h"
#include "platform/files/Paths.h"
#include "platform/files/Registry.h"
#include "platform/files/SystemDesktop.h"
#include "tests/support/FileModes.h"
#include "tests/support/WindowTest.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace velmora::platform {
namespace {

using FilesTest = testing::WindowTest;
using testing::gbk;

// Puts `byte` at `offset` in the file without its modified time showing it; answers that time.
std::filesystem::file_time_type changeByteInPlace(const std::filesystem::path& file, std::streamoff offset, char byte) {
    // Taken before the change, because the write below moves it.
    const auto written = std::filesystem::last_write_time(file);
    {
        // Opening for both reading and writing keeps the content, so size and inode stay the same.
        // The inner scope closes the stream before the time is put back; a flush after that would
        // move the time again.
        std::fstream inPlace(file, std::ios::in | std::ios::out | std::ios::binary);
        inPlace.seekp(offset);
        inPlace.put(byte);
    }
    std::filesystem::last_write_time(file, written);
    return written;
}

TEST_F(FilesTest, ProgramPathsMapBackslashes) {
    EXPECT_EQ(programFolder(), Text::fromUtf8(folder.path().toStdString()));
    EXPECT_EQ(toFileSystemPath("a\\b\\c.ini"), "a/b/c.ini");
    // GBK text goes in and the file system's UTF-8 comes out, so the mapping converts characters
    // as well as separators.
    EXPECT_EQ(toFileSystemPath(gbk("目录\\文件")), "目录/文件");
}

TEST_F(FilesTest, WritesReplaceFilesWholeAndOwnerOnlyWhenAsked) {
    const Text path = programPath("record.bin");
    EXPECT_FALSE(fileExists(path));
    ASSERT_TRUE(writeFileBytes(path, "first"));
    // The length is given because the literal holds a zero byte: without it the string would end
    // after "sec". Neither the write nor the read may treat content as a C string.
    ASSERT_TRUE(writeFileBytes(path, std::string("sec\0nd", 6), FileAccess::OwnerOnly));
    EXPECT_EQ(readFileBytes(path), std::string("sec\0nd", 6));
    const auto permissions = QFile::permissions(QString::fromStdString(toFileSystemPath(path)));
    EXPECT_EQ(permissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    // A scratch write replaces the file the same way, keeps the access asked for and leaves no temporary.
    ASSERT_TRUE(writeFileBytes(path, "third", FileAccess::OwnerOnly, FileDurability::Scratch));
    EXPECT_EQ(readFileBytes(path), std::string("third"));
    EXPECT_EQ(QFile::permissions(QString::fromStdString(toFileSystemPath(path))) & QFileDevice::ReadGroup,
              QFileDevice::Permissions());
    // Nothing to remove means that the writes above left no temporary beside the file.
    EXPECT_EQ(removeStrayTemporaries({path}), 0);
    EXPECT_TRUE(deleteFile(path));
    EXPECT_FALSE(readFileBytes(path).has_value());
    EXPECT_FALSE(readFileBytes(Text::fromUtf8(folder.path().toStdString())).has_value()) << "a folder";
    // An empty file must read back as a value without bytes, unlike a missing file, which has no
    // value. The large size is odd, so it does not fill even-sized buffers exactly and a lost tail
    // would show.
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{200003}}) {
        const Bytes content(size, 'x');
        ASSERT_TRUE(writeFileBytes(path, content));
        EXPECT_EQ(readFileBytes(path), content) << size;
    }
    // A write does not create missing folders; it reports failure with either durability.
    EXPECT_FALSE(writeFileBytes(programPath("missing-folder\\x.bin"), "x"));
    EXPECT_FALSE(
        writeFileBytes(programPath("missing-folder\\x.bin"), "x", FileAccess::Shared, FileDurability::Scratch));
}

TEST_F(FilesTest, IniValuesReadBackAndKeepTheirNeighbours) {
    const Text ini = programPath("color.ini");
    EXPECT_EQ(iniReadText(ini, "face", "bg"), Text());
    EXPECT_EQ(iniReadText(ini, "face", "bg", "7"), Text("7"));
    ASSERT_TRUE(iniWriteText(ini, "face", "bg", "16774891"));
    ASSERT_TRUE(iniWriteText(ini, "face", "fg", "16776183"));
    ASSERT_TRUE(iniWriteText(ini, "other", "name", gbk("张三")));
    // Sets a key that already exists: the new value must replace the old one, while `fg` and the
    // other section keep theirs.
    ASSERT_TRUE(iniWriteText(ini, "face", "bg", "1"));
    EXPECT_EQ(iniReadText(ini, "face", "bg"), Text("1"));
    EXPECT_EQ(iniReadText(ini, "face", "fg"), Text("16776183"));
    EXPECT_EQ(iniReadText(ini, "other", "name"), gbk("张三"));
    // A key belongs to its section: `bg` exists under `face`, not here.
    EXPECT_EQ(iniReadText(ini, "other", "bg"), Text());

    // A file edited by hand: blanks, comments and LF line ends.
    ASSERT_TRUE(writeFileBytes(ini, "; skin\n[face]\n bg = 42 \nln=\n"));
    EXPECT_EQ(iniReadText(ini, "face", "bg"), Text("42"));
    // A key with nothing after its equals sign has an empty value, and that wins over the default
    // "x". The default is for a key that is absent.
    EXPECT_EQ(iniReadText(ini, "face", "ln", "x"), Text());
}

class FileModeTest : public FilesTest, public ::testing::WithParamInterface<mode_t> {};

TEST_P(FileModeTest, WritesFollowTheUmaskAndRecordFilesStayOwnerOnly) {
    const mode_t mask = GetParam();
    const testing::ScopedUmask umask(mask);
    // Mask 077 gives 0600 and mask 022 gives 0644.
    const unsigned shared = 0666 & ~mask;
    ASSERT_TRUE(writeFileBytes(programPath("color.ini"), "[face]\r\n"));
    ASSERT_TRUE(iniWriteText(programPath("color.ini"), "face", "bg", "1"));
    ASSERT_TRUE(writeFileBytes(programPath("registry.ini"), "", FileAccess::Shared));
    ASSERT_TRUE(writeFileBytes(programPath("sys_vlm.xdb"), "x", FileAccess::OwnerOnly));
    EXPECT_EQ(testing::fileMode(programPath("color.ini")), shared);
    EXPECT_EQ(testing::fileMode(programPath("registry.ini")), shared);
    // Under mask 077 shared files are 0600 too, so it is the 022 run that tells owner-only from
    // shared.
    EXPECT_EQ(testing::fileMode(programPath("sys_vlm.xdb")), 0600u);

    // A file written before under another mask takes this one's mode when it is written again.
    ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(toFileSystemPath(programPath("color.ini"))),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther |
                                          QFileDevice::WriteOther));
    // The mode set by hand is 0606, which neither mask gives. The value changes from 1 to 2 so
    // that the file really is replaced; writing what it already holds would leave the file and its
    // mode alone.
    ASSERT_TRUE(iniWriteText(programPath("color.ini"), "face", "bg", "2"));
    EXPECT_EQ(testing::fileMode(programPath("color.ini")), shared);
}

INSTANTIATE_TEST_SUITE_P(Umasks, FileModeTest, ::testing::Values(mode_t{077}, mode_t{022}),
                         [](const ::testing::TestParamInfo<mode_t>& param) {
                             // Gives the two runs readable names in place of index numbers.
                             return param.param == 077 ? "Umask077" : "Umask022";
                         });

TEST_F(FilesTest, AnIniFileOverTheLimitReadsAsEmptyAndIsReplacedByTheNextWrite) {
    const Text ini = programPath("color.ini");
    const std::string entry = "[face]\r\nbg=42\r\n";
    // The limit itself is still accepted: at exactly kMaxIniFileBytes the value is "42", one byte
    // more and it reads as empty.
    const struct {
        std::size_t size;
        const char* value;
    } cases[] = {{kMaxIniFileBytes, "42"}, {kMaxIniFileBytes + 1, ""}, {1024 * 1024, ""}};
    for (const auto& c : cases) {
        // The padding starts after the entry's line end and forms one long comment line. The entry
        // stays well formed at every size, so an empty answer comes from the size alone.
        ASSERT_TRUE(writeFileBytes(ini, entry + std::string(c.size - entry.size(), ';')));
        EXPECT_EQ(iniReadText(ini, "face", "bg"), Text(c.value)) << c.size;
    }
    ASSERT_TRUE(iniWriteText(ini, "face", "fg", "7"));
    // The write starts from what the reader sees, which is nothing here, so `bg` and the padding
    // are gone and the new key stands alone.
    EXPECT_EQ(readFileBytes(ini), "[face]\r\nfg=7\r\n");
}

TEST_F(FilesTest, AnIniPathThatIsNoFileReadsAsEmptyWithoutWaiting) {
    const Text ini = programPath("color.ini");
    ASSERT_EQ(mkfifo(toFileSystemPath(ini).c_str(), 0600), 0); // no writer: opening it to read could wait for ever
    EXPECT_EQ(iniReadText(ini, "face", "bg", "none"), Text("none"));
    ASSERT_TRUE(deleteFile(ini));
    // A folder now takes the name of the pipe; it can be looked up by path like a file but has no
    // content to parse.
    ASSERT_TRUE(QDir(folder.path()).mkdir("color.ini"));
    EXPECT_EQ(iniReadText(ini, "face", "bg", "none"), Text("none"));
}

TEST_F(FilesTest, AnIniFileIsParsedOncePerChange) {
    const Text ini = programPath("color.ini");
    const std::filesystem::path file = toFileSystemPath(ini);
    // The section line fills bytes 0 to 7 and "bg=" bytes 8 to 10, so offset 11, changed below, is
    // the digit of the value.
    ASSERT_TRUE(writeFileBytes(ini, "[face]\r\nbg=1\r\n"));
    EXPECT_EQ(iniReadText(ini, "face", "bg"), Text("1"));

    // Bytes changed in place behind the same size, time and identity: the values read before still stand.
    const auto written = changeByteInPlace(file, 11, '2');
    // The disk already holds 2, so the answer 1 can only come from the values kept in memory.
    EXPECT_EQ(iniReadText(ini, "face", "bg"), Text("1"));

    // A change the file's time shows is read.
    std::filesystem::last_write_time(file, written + std::chrono::seconds(1));
    // No byte changed between these two reads; the later time alone causes the new parse.
    EXPECT_EQ(iniReadText(ini, "face", "bg"), Text("2"));
    ASSERT_TRUE(iniWriteText(ini, "face", "bg", "3"));
    EXPECT_EQ(iniReadText(ini, "face", "bg"), Text("3"));
    // This content is as long as what it replaces, so size cannot give the change away.
    ASSERT_TRUE(writeFileBytes(ini, "[face]\r\nbg=4\r\n"));
    EXPECT_EQ(iniReadText(ini, "face", "bg"), Text("4"));
    ASSERT_TRUE(deleteFile(ini));
    // Kept values must not outlive the file: once it is deleted, the default is answered.
    EXPECT_EQ(iniReadText(ini, "face", "bg", "none"), Text("none"));
}

TEST_F(FilesTest, AnIniWriteOfWhatTheFileHoldsLeavesItAsItIs) {
    const Text ini = programPath("color.ini");
    const std::filesystem::path file = toFileSystemPath(ini);
    ASSERT_TRUE(iniWriteTexts(ini, "face", {{"bg", "1"}, {"fg", "2"}}));
    // A write that happens puts a new file in place of the old one, so the inode number tells a
    // real write from a skipped one.
    const auto inode = [&file] {
        struct stat status {};
        ::stat(file.c_str(), &status);
        return status.st_ino;
    };
    const ino_t first = inode();
    ASSERT_TRUE(iniWriteTexts(ini, "face", {{"bg", "1"}, {"fg", "2"}}));
    EXPECT_EQ(inode(), first);

    // Changed behind the reader's back with its size, time and identity kept: the write still lands.
    changeByteInPlace(file, 11, '7');
    // The values kept in memory still say 1 and 2, so a comparison with them would skip this
    // write. It has to compare with the disk, where `bg` is now 7.
    ASSERT_TRUE(iniWriteTexts(ini, "face", {{"bg", "1"}, {"fg", "2"}}));
    EXPECT_EQ(readFileBytes(ini), "[face]\r\nbg=1\r\nfg=2\r\n");
    EXPECT_NE(inode(), first);
}

TEST_F(FilesTest, IniWritesSetSeveralKeysAtOnce) {
    const Text ini = programPath("color.ini");
    ASSERT_TRUE(writeFileBytes(ini, "; skin\n[face]\nfg=0\n[other]\nx=1\n"));
    ASSERT_TRUE(iniWriteTexts(ini, "face", {{"bg", "16774891"}, {"fg", "16776183"}, {"ln", "13018247"}}));
    // `fg` is changed where it stands, while `bg` and `ln` are new and go to the end of their
    // section in the order given, ahead of `[other]`. The comment line survives, and the LF line
    // ends become CRLF throughout.
    EXPECT_EQ(readFileBytes(ini),
              "; skin\r\n[face]\r\nfg=16776183\r\nbg=16774891\r\nln=13018247\r\n[other]\r\nx=1\r\n");
}

TEST_F(FilesTest, OnlyTheTemporariesOfInterruptedSavesOfTheFileAreRemoved) {
    const Text record = programPath("sys_vlm.xdb");
    ASSERT_TRUE(writeFileBytes(record, "records", FileAccess::OwnerOnly));
    // A temporary is named after its file, then the marker, then six letters or digits.
    const char* strays[] = {"sys_vlm.xdb.velmora-save.gblAHa", "sys_vlm.xdb.velmora-save.DPnk3E"};
    // Each of these misses that pattern in one way: no marker (the first two), seven characters, a
    // hyphen among the six, another file's name, and an extra letter in front.
    const char* kept[] = {"sys_vlm.xdb.backup",
                          "sys_vlm.xdb.gblAHa",
                          "sys_vlm.xdb.velmora-save.1234567",
                          "sys_vlm.xdb.velmora-save.ab-123",
                          "color.ini.velmora-save.gblAHa",
                          "xsys_vlm.xdb.velmora-save.abcdef"};
    for (const char* name : strays)
        ASSERT_TRUE(writeFileBytes(programPath(name), "half a save"));
    for (const char* name : kept)
        ASSERT_TRUE(writeFileBytes(programPath(name), "someone else's"));
    // "folder" and "linked" are six letters each, so these two names do match; being a folder and
    // a link is what saves them.
    ASSERT_TRUE(QDir(folder.path()).mkdir("sys_vlm.xdb.velmora-save.folder"));
    ASSERT_TRUE(QFile::link(folder.path() + "/sys_vlm.xdb.backup", folder.path() + "/sys_vlm.xdb.velmora-save.linked"));

    EXPECT_EQ(removeStrayTemporaries({record}), 2);
    for (const char* name : strays)
        EXPECT_FALSE(fileExists(programPath(name))) << name;
    for (const char* name : kept)
        EXPECT_TRUE(fileExists(programPath(name))) << name;
    EXPECT_TRUE(fileExists(programPath("sys_vlm.xdb.velmora-save.folder")));
    // Asks about the link itself, since an existence check would follow it to the backup file.
    EXPECT_TRUE(QFileInfo(folder.path() + "/sys_vlm.xdb.velmora-save.linked").isSymLink());
    EXPECT_EQ(readFileBytes(record), "records");
    // A folder that does not exist counts as nothing to remove, not as an error.
    EXPECT_EQ(removeStrayTemporaries({programPath("missing-folder\\sys_vlm.xdb")}), 0);
}

TEST_F(FilesTest, RegistryStandInReadsValuesByPath) {
    ASSERT_TRUE(
        writeFileBytes(registryFilePath(),
                       "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSInfo]\r\nPath=/usr/bin/msinfo\r\n"));
    // The last part of the path is the value's name; the hive and the parts before it make up the
    // section name.
    EXPECT_EQ(registryReadText(RegistryHive::LocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSInfo\\Path"),
              Text("/usr/bin/msinfo"));
    // The same path under another hive names another section, so it finds nothing.
    EXPECT_EQ(registryReadText(RegistryHive::CurrentUser, "SOFTWARE\\Microsoft\\Shared Tools\\MSInfo\\Path"), Text());
}

TEST(CommandLine, SplitsAtBlanksWithoutQuoting) {
    const ProgramCommand command = splitCommandLine("dir\\prog.exe  vlid \"a b\" x");
    EXPECT_EQ(command.program, "dir/prog.exe");
    // Quotes are ordinary characters here, so the quoted pair becomes two arguments that keep
    // their quote marks. The double blank after the program adds no empty argument.
    EXPECT_EQ(command.arguments, (std::vector<std::string>{"vlid", "\"a", "b\"", "x"}));
    EXPECT_TRUE(splitCommandLine("   ").program.empty());
}

TEST_F(FilesTest, ProgramStartsGoThroughTheDesktop) {
    EXPECT_TRUE(runProgram("prog.exe a b"));
    EXPECT_TRUE(startProgram("my programs\\prog.exe", {"a b"}));
    EXPECT_TRUE(openInBrowser("http://127.0.0.1/shop_view.asp"));
    exitProcess(0);
    // Holds the command line given to runProgram but not the path given to startProgram, which
    // appears among the split commands below.
    EXPECT_EQ(desktop.programStarts, (std::vector<Text>{"prog.exe a b"}));
    // A path started whole keeps its blanks; a command line splits at them.
    ASSERT_EQ(desktop.programCommands.size(), 2u);
    EXPECT_EQ(desktop.programCommands[0].program, "prog.exe");
    EXPECT_EQ(desktop.programCommands[0].arguments, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(desktop.programCommands[1].program, "my programs/prog.exe");
    EXPECT_EQ(desktop.programCommands[1].arguments, (std::vector<std::string>{"a b"}));
    EXPECT_EQ(desktop.browserOpens, (std::vector<Text>{"http://127.0.0.1/shop_view.asp"}));
    EXPECT_EQ(desktop.exits, (std::vector<int>{0}));
}

TEST(Clock, AnInstalledClockServesNowAndPauseUntilItGoes) {
    {
        // Installed for as long as it lives; the end of this block brings the real clock back.
        testing::ManualClock manual;
        EXPECT_EQ(now(), testing::ManualClock::kStart);
        pause(500);
        EXPECT_EQ(manual.pauses, std::vector<int>{500});
        // The pause moved the manual clock instead of waiting. An OLE date counts in days, so 500
        // ms is 500 / 86400000 of one.
        EXPECT_DOUBLE_EQ(now().oleDate, testing::ManualClock::kStart.oleDate + 500.0 / 86400000);
    }
    EXPECT_GT(now().oleDate, testing::ManualClock::kStart.oleDate + 1);
}

TEST(Clock, NowIsAnOleDateOfToday) {
    const DateTime current = now();
    EXPECT_GT(current.oleDate, 45000.0); // after 2023
    EXPECT_LT(current.oleDate, 80000.0);
    // Its whole days are the local calendar's days since 30 December 1899 (read again if midnight came between).
    const auto localDays = [] {
        const std::time_t seconds = std::time(nullptr);
        std::tm local{};
        localtime_r(&seconds, &local);
        // `tm_year` counts from 1900 and `tm_mon` from 0, hence the two corrections.
        const std::chrono::year_month_day day{std::chrono::year(local.tm_year + 1900),
                                              std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                              std::chrono::day(static_cast<unsigned>(local.tm_mday))};
        // Subtracting calendar dates gives whole days, untouched by time zone or daylight saving.
        const std::chrono::sys_days zero = std::chrono::year(1899) / 12 / 30;
        return static_cast<double>((std::chrono::sys_days(day) - zero).count());
    };
    const double before = localDays();
    const double whole = std::floor(now().oleDate);
    const double after = localDays();
    EXPECT_TRUE(whole == before || whole == after) << whole << " " << before;
}

} // namespace
} // namespace velmora::platform
