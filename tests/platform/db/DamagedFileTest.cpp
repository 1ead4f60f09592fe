/*
 * Breaks copies of database files on purpose and requires that opening them fails without side
 * effects. One test builds a plain and a protected file through the normal db calls, keeps their
 * bytes as a baseline, then applies the entries of a damage table one at a time to a fresh copy
 * and tries to open it. The offsets in that table hold only for this fixture's fields and records,
 * so the fixture and the table must change together. A second test seals unusable content under
 * the right key, so that decryption succeeds and the content itself has to be rejected.
 */
#include "platform/db/PlainFormat.h"
#include "platform/db/ProtectedFormat.h"
#include "tests/platform/db/DatabaseTestSupport.h"

#include <QDir>
#include <functional>

namespace velmora::testing {
namespace {

using namespace platform;

const Text kPassword = "618094";

// One row of the table: apply edits a copy of the protected or the plain fixture in place, and an
// empty password means the open is tried as a plain file.
struct Damage {
    const char* what;
    bool fromProtected;
    std::function<void(Bytes&)> apply;
    Text password; // the password the open is tried with
};

// The min keeps resize from growing the file, so a size beyond the end leaves the bytes as they
// are.
std::function<void(Bytes&)> truncateAt(std::size_t size) {
    return [size](Bytes& bytes) { bytes.resize(std::min(size, bytes.size())); };
}

// count must not exceed the file size: the subtraction is unsigned and would wrap to a huge
// length.
std::function<void(Bytes&)> truncateBy(std::size_t count) {
    return [count](Bytes& bytes) { bytes.resize(bytes.size() - count); };
}

// XOR with a non-zero mask is certain to change the byte whatever it held, which storing a fixed
// value would not guarantee. The offset must lie inside the file.
std::function<void(Bytes&)> flipAt(std::size_t at) {
    return [at](Bytes& bytes) { bytes[at] = static_cast<char>(bytes[at] ^ 0x5A); };
}

// back counts from 1, the last byte; 0 would index one past the end.
std::function<void(Bytes&)> flipFromEnd(std::size_t back) {
    return [back](Bytes& bytes) { bytes[bytes.size() - back] = static_cast<char>(bytes[bytes.size() - back] ^ 1); };
}

// Writes the low byte first: putU32(16, 4) stores 04 00 00 00 at bytes 16 to 19.
std::function<void(Bytes&)> putU32(std::size_t at, std::uint32_t value) {
    return [at, value](Bytes& bytes) {
        for (std::size_t i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
}

std::function<void(Bytes&)> putByte(std::size_t at, char value) {
    return [at, value](Bytes& bytes) { bytes[at] = value; };
}

std::function<void(Bytes&)> replaceWith(Bytes content) {
    return [content](Bytes& bytes) { bytes = content; };
}

// The plain fixture's layout: four fields (number 8, text 8, bool 1, date 8) and three records of 29 bytes.
constexpr std::size_t kDescriptors = 116;
// 116 + 288 = 404. Record i, counted from 0, starts at 404 + 29 * i, so kRecords + 29 is the start
// of the second one.
constexpr std::size_t kRecords = 116 + 4 * 72;
// Offsets inside a record. Four bytes of record number come first, then the number field at 4, so
// the text starts at 12 and the bool at 20.
constexpr std::size_t kTextAt = 12;
constexpr std::size_t kBoolAt = 20;

std::vector<Damage> damages() {
    // For rows where the file is intact and only the password, or its absence, must make the open
    // fail.
    const std::function<void(Bytes&)> none = [](Bytes&) {};
    // Most rows break one rule and leave the rest valid, so a dropped check shows up under its own
    // name. The text row writes at 12 + 7 = 19, the last text byte, while "abc" ends with a NUL at
    // 15. The absurd counts test the size arithmetic: 0x10000000 descriptors of 72 bytes need
    // 0x480000000 bytes, which does not fit in 32 bits.
    return {
        {"plain: empty", false, truncateAt(0), {}},
        {"plain: magic only", false, truncateAt(4), {}},
        {"plain: inside the header", false, truncateAt(115), {}},
        {"plain: inside the descriptors", false, truncateAt(kDescriptors + 100), {}},
        {"plain: records missing", false, truncateAt(kRecords), {}},
        {"plain: last byte missing", false, truncateBy(1), {}},
        {"plain: a byte too many", false, [](Bytes& bytes) { bytes += '\0'; }, {}},
        {"plain: magic", false, flipAt(0), {}},
        {"plain: version", false, flipAt(6), {}},
        {"plain: date not a number", false, [](Bytes& bytes) { bytes.replace(8, 8, 8, '\xFF'); }, {}},
        {"plain: record count", false, putU32(16, 4), {}},
        {"plain: absurd record count", false, putU32(16, 0xFFFFFFFE), {}},
        {"plain: next record number", false, putU32(20, 9), {}},
        {"plain: record length", false, putU32(24, 30), {}},
        {"plain: absurd record length", false, putU32(24, 0xFFFFFFFF), {}},
        {"plain: reserved header byte", false, putByte(60, 1), {}},
        {"plain: no fields", false, putU32(112, 0), {}},
        {"plain: absurd field count", false, putU32(112, 0x10000000), {}},
        {"plain: field type", false, putU32(kDescriptors + 20, 11), {}},
        {"plain: field offset", false, putU32(kDescriptors + 24, 5), {}},
        {"plain: text width past the record", false, putU32(kDescriptors + 72 + 28, 0x7FFFFFFF), {}},
        {"plain: bytes after a field name", false, putByte(kDescriptors + 19, 'x'), {}},
        {"plain: reserved descriptor byte", false, putByte(kDescriptors + 72 + 40, 1), {}},
        {"plain: record number", false, putByte(kRecords + 29, 7), {}},
        {"plain: bool neither 0 nor 1", false, putByte(kRecords + kBoolAt, 2), {}},
        {"plain: bytes after a text's NUL", false, putByte(kRecords + kTextAt + 7, 'x'), {}},
        {"plain: number not finite", false, [](Bytes& bytes) { bytes.replace(kRecords + 4, 8, 8, '\xFF'); }, {}},
        {"plain: opened as protected", false, none, kPassword},
        {"foreign file", false, replaceWith("GIF89a\x01\x00\x01\x00 not a database"), {}},
        {"foreign file as protected", false, replaceWith("GIF89a\x01\x00\x01\x00 not a database"), kPassword},

        {"protected: empty", true, truncateAt(0), kPassword},
        {"protected: magic only", true, truncateAt(4), kPassword},
        {"protected: inside the header", true, truncateAt(43), kPassword},
        {"protected: no tag", true, truncateBy(16), kPassword},
        {"protected: last byte missing", true, truncateBy(1), kPassword},
        {"protected: a byte too many", true, [](Bytes& bytes) { bytes += '\0'; }, kPassword},
        {"protected: magic", true, flipAt(1), kPassword},
        {"protected: layout version", true, flipAt(4), kPassword},
        {"protected: iterations", true, flipAt(9), kPassword},
        {"protected: absurd iterations", true, putU32(8, 0xFFFFFFFF), kPassword},
        {"protected: salt", true, flipAt(12), kPassword},
        {"protected: nonce", true, flipAt(30), kPassword},
        {"protected: length", true, flipAt(40), kPassword},
        {"protected: first enciphered byte", true, flipAt(44), kPassword},
        {"protected: enciphered record byte", true, flipAt(44 + kRecords + 13), kPassword},
        {"protected: tag", true, flipFromEnd(1), kPassword},
        {"protected: wrong password", true, none, "618095"},
        {"protected: opened as plain", true, none, {}},
    };
}

using DamagedFileTest = DatabaseTest;

TEST_F(DamagedFileTest, EveryDamagedFileFailsToOpenAndStaysAsItWas) {
    const Text good = programPath("good.xdb");
    createDatabase(good, allKindsFields());
    const Text sealed = programPath("sealed.xdb");
    createDatabase(sealed, allKindsFields(), kPassword);
    // The plain file comes last so that it is the current file afterwards; both get the same three
    // records.
    for (const auto& [path, password] : {std::pair{sealed, kPassword}, std::pair{good, Text()}}) {
        ASSERT_TRUE(dbOpen(path, "keep", password));
        for (double number : {1.0, 2.0, 3.0}) {
            ASSERT_TRUE(dbAppendBlank());
            ASSERT_TRUE(dbStoreField(gbk("数量"), "keep", number));
            ASSERT_TRUE(dbStoreField(gbk("名称"), "keep", Text("abc")));
        }
    }
    ASSERT_TRUE(dbFirst());
    const Bytes plainFile = fileBytes(good);
    const Bytes protectedFile = fileBytes(sealed);
    // 404 + 87 = 491 bytes. If the layout changes, this stops the test before the fixed offsets
    // hit the wrong fields.
    ASSERT_EQ(plainFile.size(), kRecords + 3 * 29);

    const Text damaged = programPath("damaged.xdb");
    // Undamaged, both open.
    for (const auto& [bytes, password] : {std::pair{plainFile, Text()}, std::pair{protectedFile, kPassword}}) {
        // Without this control a row could pass merely because the path or the way of writing is
        // unusable.
        ASSERT_TRUE(writeFileBytes(damaged, bytes, FileAccess::OwnerOnly));
        ASSERT_TRUE(dbOpen(damaged, "bad", password));
        dbClose("bad");
    }
    // Closing "bad" left no file current, so "keep" is selected again; it still stands on its
    // first record.
    ASSERT_TRUE(dbSelect("keep"));
    for (const Damage& damage : damages()) {
        SCOPED_TRACE(damage.what);
        Bytes bytes = damage.fromProtected ? protectedFile : plainFile;
        // Only the local copy is edited, so damage does not add up from row to row.
        damage.apply(bytes);
        ASSERT_TRUE(writeFileBytes(damaged, bytes, FileAccess::OwnerOnly));
        // Listed after the damaged file is written and before the open, so a temporary or backup
        // file left by the failed open would show.
        const QStringList filesBefore = QDir(folder.path()).entryList(QDir::Files);

        EXPECT_FALSE(dbOpen(damaged, "bad", damage.password));
        // A failed open must not leave its alias behind. This runs before the field is read, so
        // the failed select is also shown to keep the current file.
        EXPECT_FALSE(dbSelect("bad"));
        EXPECT_EQ(dbField(gbk("数量")), FieldValue(1.0)) << "the current file stays current";
        EXPECT_EQ(fileBytes(damaged), bytes);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), filesBefore);
    }
}

TEST_F(DamagedFileTest, AnAuthenticFileHoldingNoDatabaseFailsToOpen) {
    const std::optional<ProtectedFormat::Key> key = ProtectedFormat::newKey(kPassword);
    ASSERT_TRUE(key);
    const Text path = programPath("sealed.xdb");
    // Nothing at all, text too short for a header, and a full-length header of zeros: three ways
    // for the content to be no database.
    for (const Bytes& inside : {Bytes(), Bytes("XQDB not really"), Bytes(PlainFormat::kHeaderSize, '\0')}) {
        const std::optional<Bytes> file = ProtectedFormat::seal(inside, *key);
        ASSERT_TRUE(file);
        ASSERT_TRUE(writeFileBytes(path, *file, FileAccess::OwnerOnly));
        EXPECT_FALSE(dbOpen(path, "bad", kPassword));
        EXPECT_EQ(fileBytes(path), *file);
    }
}

} // namespace
} // namespace velmora::testing
