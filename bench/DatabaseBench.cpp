// The local database's part in a start and a login, on a login-record file of a few remembered logins: opening the
// protected file again in the same process against opening the plain one (the key is derived once per process; the
// file's time is moved on before each open, so that it is read afresh, not taken up as the engine last wrote it), and
// a login's record update against one durable write of the same file (the update is one atomic write), on the disk
// and, with the disk's sync set aside, in a memory-backed folder. Exits 1 when the open's ratio or the update's in
// memory is over its goal. Then, for information, the login window's work on 10,000 records, protected beside
// plain: open, write a copy sorted on the last login time, open that copy and read every field of every record.
// Medians of several rounds, in milliseconds. Usage: database_bench [rounds]

#include "bench/Measure.h"
#include "login/LoginRecordFile.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFile.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <linux/magic.h>
#include <optional>
#include <random>
#include <sys/statfs.h>
#include <unistd.h>

using namespace velmora::platform;
using velmora::bench::median;
using velmora::bench::timedMs;

namespace {

constexpr int kRecords = 10000;
const Text kPassword = "618094";

struct Timings {
    std::vector<double> open, sorted, scan, total;
};

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "database_bench: %s\n", what);
    std::exit(1);
}

TableImage loginRecords() {
    std::optional<TableImage> table =
        DatabaseFile::decode(createDatabaseImage(velmora::login::LoginRecordFile::fields(), kPassword), kPassword);
    if (!table)
        fail("an empty login-record file does not open");
    std::mt19937 random(42);
    std::uniform_real_distribution<double> day(38000, 46000);
    for (int i = 0; i < kRecords; ++i) {
        table->appendBlank();
        const std::size_t record = table->recordCount() - 1;
        table->setValue(record, 0, static_cast<double>(1 + i % 3));
        table->setValue(record, 1, Text("member" + std::to_string(i) + "@example.com"));
        table->setValue(record, 2, Text("password" + std::to_string(i)));
        table->setValue(record, 3, i % 2 == 0);
        table->setValue(record, 4, i % 5 == 0);
        table->setValue(record, 5, DateTime{day(random)});
    }
    return *table;
}

// One round of the login window's work on the file; returns a checksum so nothing is optimised away.
double oneRound(const Text& path, const Text& sortedPath, const Text& password, Timings& timings) {
    const double open = timedMs([&] {
        dbCloseAll();
        if (!dbOpen(path, "sys", password))
            fail("open failed");
    });
    const double sorted = timedMs([&] {
        deleteFile(sortedPath);
        if (!dbWriteSorted(sortedPath, "最后登陆时间"_gbk, false))
            fail("sorted copy failed");
    });
    double checksum = 0;
    const double scan = timedMs([&] {
        if (!dbOpen(sortedPath, "sys_temp", password))
            fail("open of the copy failed");
        DateTime previous{1e9};
        dbFirst();
        const int count = dbRecordCount();
        for (int i = 0; i < count; ++i) {
            const DateTime when = fieldDateTime(dbFieldOf("最后登陆时间"_gbk, "sys_temp"));
            if (when > previous)
                fail("the copy is not latest first");
            previous = when;
            checksum += fieldNumber(dbFieldOf("类型"_gbk, "sys_temp")) + when.oleDate;
            checksum += static_cast<double>(fieldText(dbFieldOf("名称"_gbk, "sys_temp")).size());
            checksum += static_cast<double>(fieldText(dbFieldOf("密码"_gbk, "sys_temp")).size());
            checksum +=
                fieldBool(dbFieldOf("记住密码"_gbk, "sys_temp")) + fieldBool(dbFieldOf("验证用户"_gbk, "sys_temp"));
            dbNext();
        }
        dbClose("sys_temp");
    });
    timings.open.push_back(open);
    timings.sorted.push_back(sorted);
    timings.scan.push_back(scan);
    timings.total.push_back(open + sorted + scan);
    return checksum;
}

// A login-record file of 20 logins in `folder` and a plain copy of it; the sealed file's bytes.
Bytes prepareLoginFile(const Text& folder) {
    namespace Records = velmora::login::LoginRecordFile;
    setProgramFolder(folder);
    if (!Records::create())
        fail("the login-record file was not made");
    for (int i = 0; i < 20; ++i)
        Records::rememberLogin(1 + i % 3, {.name = Text("member" + std::to_string(i)), .password = "secret"});
    dbCloseAll();
    dbOpen(Records::path(), Records::alias(), Records::password());
    std::optional<TableImage> table =
        DatabaseFile::decode(readFileBytes(Records::path()).value_or(Bytes()), Records::password());
    if (!table)
        fail("the login-record file does not read back");
    writeFileBytes(folder + "/plain_logins.xdb", DatabaseFile::encode(*table, std::nullopt).value_or(Bytes()),
                   FileAccess::OwnerOnly);
    return readFileBytes(Records::path()).value_or(Bytes());
}

struct UpdateTimes {
    double update = 0;
    double write = 0;
    double ratio() const { return update / write; }
};

// A login's record update against one durable write of the same file, in the login-record file of `folder`.
UpdateTimes updateAgainstWrite(const Text& folder, const Bytes& sealed, int rounds) {
    namespace Records = velmora::login::LoginRecordFile;
    setProgramFolder(folder);
    std::vector<double> updates, writes;
    for (int round = 0; round < rounds; ++round) {
        updates.push_back(timedMs(
            [&] { Records::rememberLogin(1, {.name = "member0", .password = "secret", .rememberPassword = true}); }));
        writes.push_back(timedMs([&] { writeFileBytes(folder + "/one_write.xdb", sealed, FileAccess::OwnerOnly); }));
    }
    dbCloseAll();
    return {median(updates), median(writes)};
}

// A folder whose files live in memory, so that a durable write costs no wait on a disk; nullopt when there is none.
std::optional<std::filesystem::path> memoryBackedFolder() {
    const std::filesystem::path shared = "/dev/shm";
    struct statfs about {};
    if (statfs(shared.c_str(), &about) != 0 || (about.f_type != TMPFS_MAGIC && about.f_type != RAMFS_MAGIC))
        return std::nullopt;
    const std::filesystem::path folder = shared / ("velmora-database-bench-" + std::to_string(getpid()));
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return error ? std::nullopt : std::optional(folder);
}

// The rows with goals; false when one misses.
bool loginFileRows(const Text& base, int rounds) {
    namespace Records = velmora::login::LoginRecordFile;
    const std::optional<std::filesystem::path> memory = memoryBackedFolder();
    if (!memory)
        fail("no memory-backed folder (/dev/shm on tmpfs) to write in");
    const Text memoryBase(memory->string());
    const Bytes sealed = prepareLoginFile(base);
    const Text plainPath = base + "/plain_logins.xdb";

    std::vector<double> protectedOpens, plainOpens;
    const std::filesystem::path protectedFile = toFileSystemPath(Records::path());
    for (int round = 0; round < rounds; ++round) {
        dbCloseAll();
        std::filesystem::last_write_time(protectedFile,
                                         std::filesystem::last_write_time(protectedFile) + std::chrono::seconds(1));
        protectedOpens.push_back(timedMs([&] {
            dbCloseAll();
            if (!dbOpen(Records::path(), Records::alias(), Records::password()))
                fail("the protected file does not open");
        }));
        plainOpens.push_back(timedMs([&] {
            dbCloseAll();
            if (!dbOpen(plainPath, "plain", {}))
                fail("the plain file does not open");
        }));
    }
    dbCloseAll();
    const UpdateTimes onDisk = updateAgainstWrite(base, sealed, rounds);
    prepareLoginFile(memoryBase);
    const UpdateTimes inMemory = updateAgainstWrite(memoryBase, sealed, rounds);
    std::filesystem::remove_all(*memory);
    setProgramFolder(base);

    const double openRatio = median(protectedOpens) / median(plainOpens);
    std::printf("database_bench: a login-record file of 20 logins, %zu bytes; medians of %d rounds (ms)\n",
                sealed.size(), rounds);
    std::printf("open, protected, again in the process  %8.3f   open, plain      %8.3f   ratio %5.2f (goal <= 2)%s\n",
                median(protectedOpens), median(plainOpens), openRatio, openRatio <= 2 ? "" : "  MISSED");
    std::printf("a login's record update, on the disk   %8.3f   one file write   %8.3f   ratio %5.2f (for "
                "information: the disk's sync is most of both)\n",
                onDisk.update, onDisk.write, onDisk.ratio());
    std::printf("the same in a memory-backed folder     %8.3f   one file write   %8.3f   ratio %5.2f (goal <= 1.5)%s\n",
                inMemory.update, inMemory.write, inMemory.ratio(), inMemory.ratio() <= 1.5 ? "" : "  MISSED");
    return openRatio <= 2 && inMemory.ratio() <= 1.5;
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("velmora-database-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const Text base(folder.string());

    const bool met = loginFileRows(base, std::max(rounds, 15));

    const TableImage table = loginRecords();
    const std::optional<ProtectedFormat::Key> key = ProtectedFormat::newKey(kPassword);
    const Bytes plain = DatabaseFile::encode(table, std::nullopt).value_or(Bytes());
    const Bytes sealed = DatabaseFile::encode(table, key).value_or(Bytes());
    writeFileBytes(base + "/plain.xdb", plain, FileAccess::OwnerOnly);
    writeFileBytes(base + "/protected.xdb", sealed, FileAccess::OwnerOnly);

    Timings plainTimes, protectedTimes;
    double checksum = 0;
    for (int round = 0; round < rounds; ++round) {
        checksum += oneRound(base + "/plain.xdb", base + "/plain_sorted.xdb", {}, plainTimes);
        checksum += oneRound(base + "/protected.xdb", base + "/protected_sorted.xdb", kPassword, protectedTimes);
    }
    dbCloseAll();
    std::filesystem::remove_all(folder);

    std::printf("\nfor information: %d login records, %zu bytes plain, %zu protected; median of %d rounds (ms)\n",
                kRecords, plain.size(), sealed.size(), rounds);
    std::printf("%-26s %10s %10s %8s\n", "step", "plain", "protected", "ratio");
    const auto row = [](const char* name, const std::vector<double>& a, const std::vector<double>& b) {
        std::printf("%-26s %10.2f %10.2f %8.2f\n", name, median(a), median(b), median(b) / median(a));
    };
    row("open", plainTimes.open, protectedTimes.open);
    row("sorted copy", plainTimes.sorted, protectedTimes.sorted);
    row("open copy and scan", plainTimes.scan, protectedTimes.scan);
    row("total", plainTimes.total, protectedTimes.total);
    std::printf("protected/plain time ratio: %.2f (checksum %.0f)\n",
                median(protectedTimes.total) / median(plainTimes.total), checksum);
    return met ? 0 : 1;
}
