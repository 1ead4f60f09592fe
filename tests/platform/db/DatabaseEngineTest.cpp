/*
 * Tests the database engine through the db functions, which share one engine with a current file
 * and a current record, so the order of calls matters throughout. What was stored is checked by a
 * second DatabaseEngine that opens the same path, or by raw file bytes, so a value held only in
 * memory cannot pass. The parameterized tests run once for plain and once for protected files; the
 * others cover refused stores, deletion, aliases, transactions, files changed from outside and
 * conditions that disturb their own scan.
 */
#include "platform/db/DatabaseEngine.h"
#include "platform/db/PlainFormat.h"
#include "platform/files/Paths.h"
#include "tests/platform/db/DatabaseTestSupport.h"
#include "tests/support/FileModes.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace velmora::testing {
namespace {

using namespace platform;

const Text kPassword = "618094";

Text nameOf(const FieldValue& value) {
    return fieldText(value);
}

// Appends records of the all-kinds fields to the current file.
void appendRecords(const std::vector<std::pair<const char*, double>>& rows) {
    // An ASSERT failing in here leaves only this helper, and the calling test goes on with fewer
    // records.
    for (const auto& [name, when] : rows) {
        ASSERT_TRUE(dbAppendBlank());
        ASSERT_TRUE(dbStoreField(gbk("名称"), {}, gbk(name)));
        // The number field repeats the record number, so in a new file it is 1, 2, 3 in order of
        // appending; later tests filter and sort by it.
        ASSERT_TRUE(dbStoreField(gbk("数量"), {}, static_cast<double>(dbRecordNumber())));
        ASSERT_TRUE(dbStoreField(gbk("时间"), {}, DateTime{when}));
    }
}

// The names of the records of a file, as a separate engine reads them, with their record numbers.
std::vector<std::pair<int, Text>> readNames(const Text& path, const Text& password) {
    DatabaseEngine reader;
    std::vector<std::pair<int, Text>> names;
    // The number -1 cannot come from numbered(), so a failed open never compares equal to an
    // expected list, not even an empty one.
    if (!reader.open(path, "r", password))
        return {{-1, "not opened"}};
    // first() returns false when there is no record, which gives an empty list.
    for (bool more = reader.first(); more; more = reader.next())
        names.emplace_back(reader.recordNumber(), fieldText(reader.field(gbk("名称"))));
    return names;
}

// Builds the expected result for records numbered without gaps: {"a", "c"} becomes {1, a}, {2, c}.
std::vector<std::pair<int, Text>> numbered(std::initializer_list<const char*> names) {
    std::vector<std::pair<int, Text>> result;
    for (const char* name : names)
        result.emplace_back(static_cast<int>(result.size()) + 1, gbk(name));
    return result;
}

// The parameter is the password, and an empty one selects the plain format.
class EveryVariantTest : public DatabaseTest, public ::testing::WithParamInterface<const char*> {
protected:
    Text password() const { return GetParam(); }
    // A password of the opposite variant: any for a plain file, none for a protected one. Opening
    // with it has to fail.
    Text otherPassword() const { return password().empty() ? kPassword : Text(); }
};

TEST_P(EveryVariantTest, ValuesOfEveryKindReadBackWithTheirKind) {
    const Text path = programPath("kinds.xdb");
    createDatabase(path, allKindsFields(), password());
    ASSERT_TRUE(dbOpen(path, "t", password()));
    EXPECT_EQ(dbRecordCount(), 0);
    ASSERT_TRUE(dbAppendBlank());
    // A blank record already reads as the zero value of each field's own kind, before anything is
    // stored.
    EXPECT_EQ(dbField(gbk("数量")), FieldValue(0.0));
    EXPECT_EQ(dbField(gbk("名称")), FieldValue(Text()));
    EXPECT_EQ(dbField(gbk("记住")), FieldValue(false));
    EXPECT_EQ(dbField(gbk("时间")), FieldValue(DateTime{0}));

    // Two GBK characters take 4 bytes and abcd another 4, so there is no room for a closing NUL
    // and the reader must stop at the field width.
    const Text fullWidth = gbk("张三abcd"); // exactly the field's 8 bytes
    // 997 minutes is 16:37. The fraction has no exact binary form, so equality below holds only if
    // the double is stored unrounded.
    const DateTime when{38475 + 997.0 / 1440};
    ASSERT_TRUE(dbStoreField(gbk("数量"), "t", -12.5));
    ASSERT_TRUE(dbStoreField(gbk("名称"), "t", fullWidth));
    ASSERT_TRUE(dbStoreField(gbk("记住"), "t", true));
    ASSERT_TRUE(dbStoreField(gbk("时间"), "t", when));
    // Only the name is set here, so the false read from this record later shows that the true of
    // the first one was not carried over.
    ASSERT_TRUE(dbAppendBlank());
    ASSERT_TRUE(dbStoreField(gbk("名称"), "t", Text("ab")));

    // "t" is still open and nothing was flushed, so the reader sees these values only if each
    // store has already reached the file.
    DatabaseEngine reader;
    ASSERT_TRUE(reader.open(path, "r", password()));
    EXPECT_EQ(reader.recordCount(), 2);
    // Read without calling first(): a successful open already stands on the first record.
    EXPECT_EQ(reader.field(gbk("数量")), FieldValue(-12.5));
    EXPECT_EQ(reader.field(gbk("名称")), FieldValue(fullWidth));
    EXPECT_EQ(reader.field(gbk("记住")), FieldValue(true));
    EXPECT_EQ(reader.field(gbk("时间")), FieldValue(when));
    ASSERT_TRUE(reader.next());
    EXPECT_EQ(reader.recordNumber(), 2);
    EXPECT_EQ(reader.field(gbk("名称")), FieldValue(Text("ab")));
    EXPECT_EQ(reader.field(gbk("记住")), FieldValue(false));
    EXPECT_FALSE(reader.open(path, "other", otherPassword()));

    const Bytes bytes = fileBytes(path);
    if (password().empty()) {
        // Records follow the 116-byte header and four 72-byte descriptors: number, 8, 8, 1, 8 bytes.
        const std::size_t records = 116 + 4 * 72;
        // 404 + 58 = 462 bytes.
        ASSERT_EQ(bytes.size(), records + 2 * 29);
        EXPECT_EQ(bytes.substr(records + 12, 8), fullWidth.bytes());
        // The second name starts at 404 + 29 + 12 = 445. The length 8 is needed because a string
        // built from the literal alone would end at the first NUL.
        EXPECT_EQ(bytes.substr(records + 29 + 12, 8), std::string("ab\0\0\0\0\0\0", 8));
    } else {
        EXPECT_EQ(bytes.substr(0, 4), "XQDE");
        // The stored name must not appear in clear text anywhere in the file.
        EXPECT_EQ(bytes.find(fullWidth.bytes()), std::string::npos);
    }
}

TEST_P(EveryVariantTest, CopiesFilterAndSortInTheSameVariant) {
    const Text path = programPath("source.xdb");
    createDatabase(path, allKindsFields(), password());
    ASSERT_TRUE(dbOpen(path, "src", password()));
    // The times give two records an equal key of 300, and "gone" has the highest, so it would lead
    // a descending sort if deletion were ignored.
    appendRecords({{"old", 100}, {"new", 300}, {"mid", 200}, {"tie", 300}, {"gone", 400}});
    ASSERT_TRUE(dbFindFirst([] { return fieldText(dbField(gbk("名称"))) == Text("gone"); }));
    ASSERT_EQ(dbDeleteMatching([] { return fieldText(dbField(gbk("名称"))) == Text("gone"); }), 1);
    // Moves to record 2, a position that a scan starting over from the top would disturb.
    ASSERT_TRUE(dbFirst());
    ASSERT_TRUE(dbNext());

    const Text filtered = programPath("filtered.xdb");
    // "gone" has time 400 and would match, but it is marked deleted. The three copied records are
    // numbered from 1, not with their source numbers 2, 3 and 4.
    ASSERT_TRUE(dbCopyMatching(filtered, [] { return fieldDateTime(dbField(gbk("时间"))).oleDate >= 200; }));
    EXPECT_EQ(readNames(filtered, password()), numbered({"new", "mid", "tie"}));
    EXPECT_EQ(readNames(filtered, otherPassword()).front().first, -1);
    EXPECT_EQ(dbRecordNumber(), 2) << "a copy leaves the current record where it was";

    const Text latestFirst = programPath("sorted.xdb");
    ASSERT_TRUE(dbWriteSorted(latestFirst, gbk("时间"), false));
    // "new" and "tie" share the time 300 and keep their original order, in a descending sort too.
    EXPECT_EQ(readNames(latestFirst, password()), numbered({"new", "tie", "mid", "old"}));
    // Writing over the earlier result is allowed, since no file is open there in the shared
    // engine.
    ASSERT_TRUE(dbWriteSorted(latestFirst, gbk("名称"), true));
    EXPECT_EQ(readNames(latestFirst, password()), numbered({"mid", "new", "old", "tie"}));
    ASSERT_TRUE(dbWriteSorted(latestFirst, gbk("数量"), false));
    // The numbers are 4, 3, 2 and 1 in this order.
    EXPECT_EQ(readNames(latestFirst, password()), numbered({"tie", "mid", "new", "old"}));

    // A file open in the engine, the source itself included, is not written over.
    const Bytes before = fileBytes(path);
    EXPECT_FALSE(dbWriteSorted(path, gbk("名称"), true));
    EXPECT_FALSE(dbCopyMatching(path, [] { return true; }));
    // A sort by an unknown field has to fail before it creates its target.
    EXPECT_FALSE(dbWriteSorted(programPath("unknown.xdb"), gbk("没有"), true));
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_FALSE(fileExists(programPath("unknown.xdb")));
}

TEST_P(EveryVariantTest, ProtectedFilesAreOwnerOnlyAndPlainOnesFollowTheUmask) {
    const ScopedUmask umask(022);
    // A plain file gets 0666 less the umask 022, which is 0644; a protected one gets 0600.
    const unsigned mode = password().empty() ? 0644u : 0600u;
    const Text path = programPath("kinds.xdb");
    ASSERT_TRUE(dbCreateFile(path, allKindsFields(), password()));
    EXPECT_EQ(fileMode(path), mode);
    ASSERT_TRUE(dbOpen(path, "t", password()));
    // Storing rewrites the file, and the mode must survive that as well as the first creation.
    appendRecords({{"new", 1}});
    EXPECT_EQ(fileMode(path), mode);
    ASSERT_TRUE(dbCopyMatching(programPath("copy.xdb"), [] { return true; }));
    EXPECT_EQ(fileMode(programPath("copy.xdb")), mode);
}

INSTANTIATE_TEST_SUITE_P(PlainAndProtected, EveryVariantTest, ::testing::Values("", "618094"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             // Test names need at least one character, so the empty parameter
                             // cannot serve as its own name.
                             return std::string(param.param).empty() ? "Plain" : "Protected";
                         });

using EngineTest = DatabaseTest;

TEST_F(EngineTest, StoresOfTheWrongKindOrSizeChangeNothing) {
    const Text path = programPath("kinds.xdb");
    createDatabase(path, allKindsFields());
    ASSERT_TRUE(dbOpen(path, "t"));
    ASSERT_TRUE(dbAppendBlank());
    const Bytes before = fileBytes(path);
    struct Case {
        const char* field;
        FieldValue value;
    };
    // In order: four values of the wrong kind, where a bare double is not accepted as a time; 9
    // bytes for an 8-byte field; a text with a NUL inside; two non-finite numbers; and an unknown
    // field. The embedded NUL needs the explicit length 3, or the text would end after the a.
    const Case cases[] = {
        {"数量", Text("1")},
        {"名称", 1.0},
        {"记住", 1.0},
        {"时间", 38475.0},
        {"名称", Text("123456789")},
        {"名称", Text(std::string("a\0b", 3))},
        {"数量", std::nan("")},
        {"时间", DateTime{INFINITY}},
        {"没有", 1.0},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(dbStoreField(gbk(c.field), "t", c.value)) << c.field;
    EXPECT_FALSE(dbStoreField(gbk("数量"), "nothing", 1.0));
    // Stepping past the only record returns false and leaves no current record, which the next
    // store depends on.
    EXPECT_FALSE(dbNext());
    EXPECT_FALSE(dbStoreField(gbk("数量"), "t", 1.0)) << "no current record";
    EXPECT_EQ(fileBytes(path), before);
}

TEST_F(EngineTest, DeletedRecordsAreMarkedUntilPurgedAndThenNumberedAnew) {
    const Text path = programPath("records.xdb");
    createDatabase(path, allKindsFields());
    ASSERT_TRUE(dbOpen(path, "t"));
    appendRecords({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}});

    ASSERT_TRUE(dbFindFirst([] { return fieldNumber(dbField(gbk("数量"))) == 3; }));
    EXPECT_EQ(dbRecordNumber(), 3);
    EXPECT_EQ(nameOf(dbField(gbk("名称"))), Text("c"));
    EXPECT_FALSE(dbFindFirst([] { return false; }));
    // A search without a match gives up the old position: the record number becomes 0 and fields
    // read as empty.
    EXPECT_EQ(dbRecordNumber(), 0);
    EXPECT_EQ(dbField(gbk("名称")), FieldValue(Text()));

    const auto even = [] { return static_cast<int>(fieldNumber(dbField(gbk("数量")))) % 2 == 0; };
    // The numbers 2 and 4 match, so b and d are marked.
    EXPECT_EQ(dbDeleteMatching(even), 2);
    EXPECT_EQ(dbRecordCount(), 3);
    // Until a purge the remaining records keep their numbers, gaps included.
    EXPECT_EQ(readNames(path, {}), (std::vector<std::pair<int, Text>>{{1, "a"}, {3, "c"}, {5, "e"}}));
    // Byte 16 is the low byte of the header's record count, enough for counts below 256. It
    // includes marked records, unlike dbRecordCount().
    EXPECT_EQ(static_cast<unsigned char>(fileBytes(path)[16]), 5) << "marked records stay in the file";
    EXPECT_FALSE(dbFindFirst([] { return fieldText(dbField(gbk("名称"))) == Text("b"); }));

    ASSERT_TRUE(dbPurge());
    EXPECT_EQ(static_cast<unsigned char>(fileBytes(path)[16]), 3);
    EXPECT_EQ(readNames(path, {}), numbered({"a", "c", "e"}));
    // After a purge the first record is current.
    EXPECT_EQ(dbRecordNumber(), 1);
    ASSERT_TRUE(dbAppendBlank());
    EXPECT_EQ(dbRecordNumber(), 4);
    // No match is 0, distinct from the -1 of a failed delete.
    EXPECT_EQ(dbDeleteMatching([] { return false; }), 0);
}

TEST_F(EngineTest, TheLastFileOpenedOrSelectedIsCurrent) {
    const Text first = programPath("first.xdb");
    const Text second = programPath("second.xdb");
    for (const Text& path : {first, second}) {
        createDatabase(path, allKindsFields());
        ASSERT_TRUE(dbOpen(path));
        appendRecords({{path == first ? "A" : "B", 1}});
    }
    dbCloseAll();
    // With no file open the count is 0, not an error.
    EXPECT_EQ(dbRecordCount(), 0);

    ASSERT_TRUE(dbOpen(first, "a"));
    ASSERT_TRUE(dbOpen(second, "b"));
    EXPECT_EQ(nameOf(dbField(gbk("名称"))), Text("B"));
    EXPECT_EQ(nameOf(dbFieldOf(gbk("名称"), "a")), Text("A"));
    EXPECT_EQ(nameOf(dbField(gbk("名称"))), Text("B")) << "reading another alias selects nothing";
    ASSERT_TRUE(dbSelect("a"));
    EXPECT_EQ(nameOf(dbField(gbk("名称"))), Text("A"));
    EXPECT_FALSE(dbSelect("none"));
    // Neither the unknown alias nor the missing file may move the selection away from "a".
    EXPECT_FALSE(dbOpen(programPath("missing.xdb"), "c"));
    EXPECT_EQ(nameOf(dbField(gbk("名称"))), Text("A")) << "a failed open changes nothing";

    // Without an alias a file goes by its own name; one file under two aliases is shared.
    ASSERT_TRUE(dbOpen(second));
    ASSERT_TRUE(dbSelect("second"));
    // Stored through one alias and read through the other without reopening, so both must use the
    // same records in memory.
    ASSERT_TRUE(dbStoreField(gbk("名称"), "second", Text("B2")));
    EXPECT_EQ(nameOf(dbFieldOf(gbk("名称"), "b")), Text("B2"));

    dbClose("second");
    // Closing the current file leaves none current; the engine does not fall back to another open
    // one. The file itself stays open through "b".
    EXPECT_EQ(dbField(gbk("名称")), FieldValue(Text()));
    EXPECT_FALSE(dbFirst());
    EXPECT_EQ(nameOf(dbFieldOf(gbk("名称"), "b")), Text("B2"));
}

TEST_F(EngineTest, ChangesReachTheFileBeforeTheCallReturnsOrAreUndone) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
    const Text path = programPath("sub\\records.xdb");
    createDatabase(path, allKindsFields(), kPassword);
    ASSERT_TRUE(dbOpen(path, "t", kPassword));
    appendRecords({{"kept", 1}});
    EXPECT_EQ(readNames(path, kPassword), numbered({"kept"}));
    const auto permissions = QFile::permissions(QString::fromStdString(toFileSystemPath(path)));
    // Masks out the owner's read and write bits; whatever remains would be access for others or
    // execute permission.
    EXPECT_EQ(permissions &
                  ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::Permissions());

    // With its folder gone the file cannot be replaced: the change is refused and undone in memory too.
    ASSERT_TRUE(QDir(folder.path() + "/sub").removeRecursively());
    EXPECT_FALSE(dbStoreField(gbk("名称"), "t", Text("lost")));
    EXPECT_EQ(nameOf(dbField(gbk("名称"))), Text("kept"));
    EXPECT_FALSE(dbAppendBlank());
    EXPECT_EQ(dbRecordCount(), 1);
    // -1 reports that the delete could not be written, and the count below shows that the marks
    // were taken back.
    EXPECT_EQ(dbDeleteMatching([] { return true; }), -1);
    EXPECT_EQ(dbRecordCount(), 1);
}

TEST_F(EngineTest, ATransactionWritesItsChangesOnceOrNotAtAll) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
    const Text path = programPath("sub\\records.xdb");
    createDatabase(path, allKindsFields(), kPassword);
    ASSERT_TRUE(dbOpen(path, "t", kPassword));
    appendRecords({{"a", 1}});
    const Bytes before = fileBytes(path);
    // Three changes joined by &&, so the first refused one skips the rest and its false becomes
    // the result of the transaction.
    const auto appendAndName = [&](const Text& name) {
        return dbAppendBlank() && dbStoreField(gbk("名称"), "t", name) && dbStoreField(gbk("数量"), "t", 2.0);
    };

    // Given up, or a change refused on the way: none of the changes is made.
    EXPECT_FALSE(dbTransaction([&] { return appendAndName("b") && false; }));
    // The name is 9 bytes, so the append succeeds and the store fails; the appended record must
    // vanish again.
    EXPECT_FALSE(dbTransaction([&] { return appendAndName("123456789"); }));
    EXPECT_EQ(dbRecordCount(), 1);
    EXPECT_EQ(fileBytes(path), before);

    // The file is written once, at the end.
    Bytes during;
    EXPECT_TRUE(dbTransaction([&] {
        const bool changed = appendAndName("b") && dbFirst() && dbStoreField(gbk("名称"), "t", Text("a2"));
        // Reads the disk between the changes and the end of the transaction; comparing it with
        // before shows that nothing was written early.
        during = fileBytes(path);
        return changed;
    }));
    EXPECT_EQ(during, before);
    EXPECT_EQ(readNames(path, kPassword), numbered({"a2", "b"}));

    // A file that cannot be written keeps its records, on disk and in memory.
    ASSERT_TRUE(QDir(folder.path() + "/sub").removeRecursively());
    EXPECT_FALSE(dbTransaction([&] { return appendAndName("c"); }));
    EXPECT_EQ(dbRecordCount(), 2);
    dbFirst();
    EXPECT_EQ(nameOf(dbField(gbk("名称"))), Text("a2"));
}

// A protected file with one record named `name`, written as the program writes it, and its bytes.
Bytes protectedFileNaming(const Text& path, const char* name) {
    // A private engine, so the shared one used by the tests does not hold this file open.
    DatabaseEngine writer;
    const Bytes image = createDatabaseImage(allKindsFields(), kPassword);
    if (!writeFileBytes(path, image, FileAccess::OwnerOnly) || !writer.open(path, "w", kPassword) ||
        !writer.appendBlank() || !writer.storeField(gbk("名称"), "w", gbk(name)))
        return {};
    return readFileBytes(path).value_or(Bytes());
}

TEST_F(EngineTest, AClosedFileChangedOnDiskIsReadAfreshAndAnUpdateLandsOnTheDisk) {
    const Text path = programPath("records.xdb");
    const Text other = programPath("other.xdb");
    const auto inPlace = [&](const Bytes& bytes) {
        // Opening with in as well as out avoids truncation, so the same file is overwritten from
        // its start. The stream is a temporary that closes at the end of this statement, before
        // the time is set; a later flush would reset the time.
        std::ofstream(toFileSystemPath(path), std::ios::binary | std::ios::in) << bytes;
        // Two writes within one tick of the file system's clock leave the same time; this one came later.
        const auto file = std::filesystem::path(toFileSystemPath(path));
        std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(2));
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* readName; // nullptr: the file no longer opens
    };
    const std::vector<Case> cases = {
        {"replaced by a rename, same size", [&] { ASSERT_TRUE(writeFileBytes(path, fileBytes(other))); }, "B1"},
        {"rewritten in place, same size", [&] { inPlace(fileBytes(other)); }, "B1"},
        {"damaged in place",
         [&] {
             // One flipped bit in the middle keeps the size, so only the content and the time
             // differ.
             Bytes damaged = fileBytes(path);
             damaged[damaged.size() / 2] ^= 1;
             inPlace(damaged);
         },
         nullptr},
        {"removed", [&] { ASSERT_TRUE(deleteFile(path)); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files are made anew for each case because the previous one left path replaced,
        // damaged or removed.
        const Bytes mine = protectedFileNaming(path, "A1");
        const Bytes theirs = protectedFileNaming(other, "B1");
        // Equal sizes make sure the file's length cannot give the change away.
        ASSERT_EQ(mine.size(), theirs.size());
        ASSERT_TRUE(dbOpen(path, "t", kPassword));
        ASSERT_TRUE(dbFirst());
        // A2 differs from both starting names: if contents remembered from before the close were
        // used later, A2 would appear where B1 is expected.
        ASSERT_TRUE(dbStoreField(gbk("名称"), "t", gbk("A2")));
        dbCloseAll();
        // The update is on the disk, where another engine reads it, and the unchanged file opens as it was.
        EXPECT_EQ(readNames(path, kPassword), numbered({"A2"}));
        ASSERT_TRUE(dbOpen(path, "t", kPassword));
        EXPECT_EQ(nameOf(dbFieldOf(gbk("名称"), "t")), gbk("A2"));
        dbCloseAll();

        c.change();
        EXPECT_EQ(dbOpen(path, "t", kPassword), c.readName != nullptr);
        if (c.readName)
            EXPECT_EQ(nameOf(dbFieldOf(gbk("名称"), "t")), gbk(c.readName));
        // Another password never opens it.
        dbCloseAll();
        EXPECT_FALSE(dbOpen(path, "t", "618095"));
    }
}

TEST_F(EngineTest, AnOpenWithASizeBoundTakesOnlyARegularFileWithinIt) {
    const Text path = programPath("records.xdb");
    createDatabase(path, allKindsFields(), kPassword);
    const std::uint64_t size = fileBytes(path).size();
    // The bound is inclusive: exactly size bytes are accepted, one less is refused.
    ASSERT_TRUE(dbOpen(path, "t", kPassword, size));
    dbCloseAll();
    // Having been opened before must not let the file past the bound.
    EXPECT_FALSE(dbOpen(path, "t", kPassword, size - 1)) << "closed here before";
    EXPECT_FALSE(dbOpen(programPath("missing.xdb"), "t", kPassword, size));
    EXPECT_FALSE(dbOpen(Text::fromUtf8(folder.path().toStdString()), "t", kPassword, size)) << "a folder";
    // An ordinary open for reading blocks on a pipe that has no writer, so a mistake here would
    // hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(toFileSystemPath(programPath("pipe.xdb")).c_str(), 0600), 0);
    EXPECT_FALSE(dbOpen(programPath("pipe.xdb"), "t", kPassword, size)) << "a pipe is never waited on";
    EXPECT_EQ(dbRecordCount(), 0);
}

TEST_F(EngineTest, AConditionThatClosesTheFileEndsTheScan) {
    const Text path = programPath("records.xdb");
    createDatabase(path, allKindsFields());
    ASSERT_TRUE(dbOpen(path, "t"));
    appendRecords({{"a", 1}, {"b", 2}});
    int calls = 0;
    // The condition returns true, yet the search must report failure, because the record it
    // matched belongs to a file that is now closed. One call shows that the scan stopped at once.
    EXPECT_FALSE(dbFindFirst([&] {
        ++calls;
        dbCloseAll();
        return true;
    }));
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(dbOpen(path, "t"));
    // The condition changes the file that is being scanned, and the delete must then answer -1
    // instead of a count.
    EXPECT_EQ(dbDeleteMatching([] {
                  dbPurge();
                  dbAppendBlank();
                  return true;
              }),
              -1);
    // The copy fails when its source is closed midway, and it must not leave a partial target.
    EXPECT_FALSE(dbCopyMatching(programPath("copy.xdb"), [] {
        dbClose("t");
        return true;
    }));
    EXPECT_FALSE(fileExists(programPath("copy.xdb")));
}

TEST_F(EngineTest, UnusableFieldsMakeNoImage) {
    // No fields, an empty name, a repeated name, a name of 21 bytes, and text widths just below
    // and just above the permitted range.
    const std::vector<std::vector<FieldDefinition>> cases = {
        {},
        {{"", FieldKind::Number}},
        {{"a", FieldKind::Number}, {"a", FieldKind::Bool}},
        {{"123456789012345678901", FieldKind::Number}},
        {{"t", FieldKind::Text, 0}},
        {{"t", FieldKind::Text, 65536}},
    };
    for (const auto& fields : cases) {
        EXPECT_TRUE(createDatabaseImage(fields).empty());
        EXPECT_FALSE(dbCreateFile(programPath("unusable.xdb"), fields, kPassword));
    }
    EXPECT_FALSE(fileExists(programPath("unusable.xdb")));
    // The largest permitted name and width, 20 and 65535, are accepted. With no records the image
    // is one header and one descriptor, 188 bytes.
    EXPECT_EQ(createDatabaseImage({{"12345678901234567890", FieldKind::Text, 65535}}).size(), 116u + 72u);
}

} // namespace
} // namespace velmora::testing
