/*
 * Checks the region table, a fixed image of 687 records holding province, city, area code and
 * postal code, at three levels. The raw bytes are first compared with offsets worked out here. The
 * image is then written to the program folder and read back through the database functions. Last,
 * the province and city listings are run and the files and open tables they leave behind are
 * examined. The db functions work on whichever table is open and selected, so a test opens one
 * before it reads fields.
 */
#include "report/RegionTable.h"
#include "platform/db/DatabaseEngine.h"
#include "platform/text/TextOps.h"
#include "tests/platform/db/DatabaseTestSupport.h"

#include <QDir>

#include <cstring>
#include <string_view>

namespace velmora::testing {
namespace {

using namespace platform;
using namespace report;

// The first record follows a 116-byte header and four 72-byte field descriptions, so it starts at
// byte 404. A record is a 4-byte number and fields of 10, 14, 5 and 6 bytes, 39 in all; 404 + 687
// * 39 gives the image's 27197 bytes.
constexpr std::size_t kRecordsAt = 116 + 4 * 72;
constexpr std::size_t kRecordLength = 39;

// Puts the value together low byte first, whatever the host's byte order: AF 02 00 00 gives 0x2AF,
// which is 687. The cast through unsigned char keeps a byte of 0x80 or more from being
// sign-extended over the higher bits.
std::uint32_t u32At(const Bytes& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

// A text field's bytes as the image holds them: the text, then NULs to the field's width.
Bytes fieldBytes(const char* utf8, std::size_t width) {
    // The width counts GBK bytes, two to a Chinese character, so 新疆自治区 fills its 10 bytes and gets
    // no NUL at all.
    Bytes bytes = gbk(utf8).bytes();
    bytes.resize(width, '\0');
    return bytes;
}

struct RegionRow {
    int record;
    const char* province;
    const char* city;
    const char* areaCode;
    const char* postalCode;
};

// Postal codes are padded with spaces in front, not zeros, and area codes begin with an
// underscore. Record 548 fills both name fields to the last byte, and 538 is the one 四川 record
// that lies apart from the other 38.
const RegionRow kTellingRows[] = {
    {1, "安徽", "安庆", "_0556", "246000"},         {27, "澳门", "澳门", "_0853", "     0"},
    {28, "北京", "北京", "_010", "100000"},         {191, "河北", "安国", "_0312", " 71200"},
    {538, "四川", "阿坝自治州", "_0837", "623000"}, {548, "新疆自治区", "克孜勒苏自治州", "_0908", "843500"},
    {687, "重庆", "重庆", "_023", "400000"},
};

// In order of first appearance in the table. 四川, 新疆自治区 and 浙江 come back further down but stand
// here once. The first 24 names are also paired by position with the run lengths below, so the
// order matters to both tests.
const char* const kProvinces[] = {
    "安徽", "澳门", "北京",       "福建", "甘肃", "广东", "广西自治区", "贵州",       "海南", "河北", "河南", "黑龙江",
    "湖北", "湖南", "吉林",       "江苏", "江西", "辽宁", "内自治区",   "宁夏自治区", "青海", "山东", "山西", "陕西",
    "上海", "四川", "新疆自治区", "云南", "浙江", "台湾", "天津",       "西藏自治区", "香港", "重庆"};

using RegionTableTest = DatabaseTest;

TEST_F(RegionTableTest, ImageHasTheHeaderAndFieldsOfTheTable) {
    const Bytes& image = regionTableImage();
    // An assertion, because the reads below index into the image without checking its length.
    ASSERT_EQ(image.size(), 27197u);
    EXPECT_EQ(image.substr(0, 4), "XQDB");
    // The length is given because the literal holds NULs; without it the string would end before
    // its first byte.
    EXPECT_EQ(image.substr(4, 4), std::string("\0\0\1\0", 4));
    double savedAt = 0;
    std::memcpy(&savedAt, image.data() + 8, sizeof savedAt);
    EXPECT_DOUBLE_EQ(savedAt, 38475 + 997.0 / 1440);
    EXPECT_EQ(u32At(image, 16), 687u);
    EXPECT_EQ(u32At(image, 20), 688u);
    EXPECT_EQ(u32At(image, 24), 39u);
    EXPECT_EQ(image.substr(28, 84), std::string(84, '\0'));
    EXPECT_EQ(u32At(image, 112), 4u);

    const struct {
        const char* name;
        std::uint32_t offset, width;
    } fields[] = {{"省", 4, 10}, {"市", 14, 14}, {"区号", 28, 5}, {"邮政编码", 33, 6}};
    // A description is 20 bytes of name, three 4-byte numbers and 40 zero bytes, 72 in all. Each
    // offset is the one before plus its width, starting behind the record number: 4 + 10 = 14, 14
    // + 14 = 28, 28 + 5 = 33.
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t at = 116 + 72 * i;
        EXPECT_EQ(image.substr(at, 20), fieldBytes(fields[i].name, 20));
        EXPECT_EQ(u32At(image, at + 20), 10u);
        EXPECT_EQ(u32At(image, at + 24), fields[i].offset);
        EXPECT_EQ(u32At(image, at + 28), fields[i].width);
        EXPECT_EQ(image.substr(at + 32, 40), std::string(40, '\0'));
    }
    for (std::uint32_t record = 1; record <= 687; ++record)
        ASSERT_EQ(u32At(image, kRecordsAt + kRecordLength * (record - 1)), record);
}

TEST_F(RegionTableTest, TellingRowsHoldTheirBytesAndReadBackWhole) {
    const Bytes& image = regionTableImage();
    const Text path = programPath("db.xdb");
    ASSERT_TRUE(writeFileBytes(path, image));
    ASSERT_TRUE(dbOpen(path, "db"));
    EXPECT_EQ(dbRecordCount(), 687);
    for (const RegionRow& row : kTellingRows) {
        const Bytes record =
            image.substr(kRecordsAt + kRecordLength * static_cast<std::size_t>(row.record - 1), kRecordLength);
        EXPECT_EQ(record.substr(4, 10), fieldBytes(row.province, 10)) << row.record;
        EXPECT_EQ(record.substr(14, 14), fieldBytes(row.city, 14)) << row.record;
        EXPECT_EQ(record.substr(28, 5), fieldBytes(row.areaCode, 5)) << row.record;
        EXPECT_EQ(record.substr(33, 6), fieldBytes(row.postalCode, 6)) << row.record;

        // The predicate takes no argument: it asks the engine for the number of the record being
        // tried. The record found stays current, and the field reads below depend on that.
        ASSERT_TRUE(dbFindFirst([&] { return dbRecordNumber() == row.record; }));
        EXPECT_EQ(fieldText(dbField(gbk("省"))), gbk(row.province));
        EXPECT_EQ(fieldText(dbField(gbk("市"))), gbk(row.city));
        EXPECT_EQ(fieldText(dbField(gbk("区号"))), gbk(row.areaCode));
        EXPECT_EQ(fieldText(dbField(gbk("邮政编码"))), gbk(row.postalCode));
    }
}

TEST_F(RegionTableTest, ProvincesLieInTheirRunsWithWholeWidthNames) {
    const Text path = programPath("db.xdb");
    ASSERT_TRUE(writeFileBytes(path, regionTableImage()));
    ASSERT_TRUE(dbOpen(path, "db"));
    std::vector<std::pair<Text, int>> runs;
    std::vector<Text> fullCities;
    std::vector<Text> fullProvinces;
    for (bool more = dbFirst(); more; more = dbNext()) {
        const Text province = fieldText(dbField(gbk("省")));
        const Text city = fieldText(dbField(gbk("市")));
        // A province that returns after another one opens a new run instead of adding to its old
        // one, so the list shows how the records lie.
        if (runs.empty() || runs.back().first != province)
            runs.emplace_back(province, 0);
        ++runs.back().second;
        if (city.size() == 14)
            fullCities.push_back(city);
        // Drops a name only when it repeats the last one kept. 新疆自治区 is therefore expected twice,
        // since 西藏自治区 lies between its two runs.
        if (province.size() == 10 && (fullProvinces.empty() || fullProvinces.back() != province))
            fullProvinces.push_back(province);
        EXPECT_FALSE(city.empty());
        EXPECT_EQ(fieldText(dbField(gbk("区号"))).bytes().front(), '_');
        EXPECT_EQ(fieldText(dbField(gbk("邮政编码"))).size(), 6u);
    }

    // One unbroken run for each of the first 24 provinces, 536 records together. The later runs
    // add 151, which makes 687.
    const int counts[] = {26, 1, 1, 24, 23, 53, 24, 19, 19, 14, 17, 7, 14, 31, 28, 43, 24, 31, 28, 6, 10, 50, 27, 16};
    std::vector<std::pair<Text, int>> expected;
    for (std::size_t i = 0; i < std::size(counts); ++i)
        expected.emplace_back(gbk(kProvinces[i]), counts[i]);
    const std::pair<const char*, int> laterRuns[] = {
        {"上海", 1}, {"四川", 1},       {"新疆自治区", 22}, {"云南", 29},      {"浙江", 5},  {"四川", 38}, {"台湾", 1},
        {"天津", 1}, {"西藏自治区", 8}, {"香港", 1},        {"新疆自治区", 9}, {"浙江", 30}, {"重庆", 5}};
    for (const auto& [province, count] : laterRuns)
        expected.emplace_back(gbk(province), count);
    EXPECT_EQ(runs, expected);

    EXPECT_EQ(fullCities.size(), 4u);
    EXPECT_NE(std::find(fullCities.begin(), fullCities.end(), gbk("克孜勒苏自治州")), fullCities.end());
    EXPECT_EQ(fullProvinces, (std::vector<Text>{gbk("广西自治区"), gbk("宁夏自治区"), gbk("新疆自治区"),
                                                gbk("西藏自治区"), gbk("新疆自治区")}));
}

TEST_F(RegionTableTest, DistinctProvincesComeOnceInTableOrder) {
    const Text path = programPath("db.xdb");
    ASSERT_TRUE(writeFileBytes(path, regionTableImage()));
    // The list opens with a comma and each name is followed by one, so a query that finds nothing
    // gives a lone comma rather than an empty text.
    Text expected = ",";
    for (const char* province : kProvinces)
        expected += gbk(province) + ",";
    EXPECT_EQ(queryDistinctFieldValues(path, "", gbk("省")), expected);
    // The file is left open under its own name, for the caller to close.
    ASSERT_TRUE(dbSelect("db"));
    EXPECT_EQ(dbRecordCount(), 687);

    EXPECT_EQ(queryDistinctFieldValues(programPath("missing.xdb"), "", gbk("省")), Text(","));
    EXPECT_EQ(queryDistinctFieldValues(path, "618094", gbk("省")), Text(","));
}

TEST_F(RegionTableTest, ProvincesAreListedFromAFreshTableWithNothingLeftOpen) {
    std::vector<Text> expected;
    for (const char* province : kProvinces)
        expected.push_back(gbk(province));
    ASSERT_TRUE(writeRegionTableFile());
    EXPECT_EQ(fileBytes(regionTablePath()), regionTableImage());
    // Opened under a name of the test's own, to show that listing the provinces closes this table
    // too.
    ASSERT_TRUE(dbOpen(regionTablePath(), "other"));
    EXPECT_EQ(listProvinces().names, expected);
    EXPECT_FALSE(dbSelect("other"));
    EXPECT_FALSE(dbSelect("db"));
}

TEST_F(RegionTableTest, ProvinceCopiesHoldThatProvinceOnly) {
    const std::vector<Text> sichuan = listCities(gbk("四川")).names;
    ASSERT_EQ(sichuan.size(), 39u);
    EXPECT_EQ(sichuan.front(), gbk("阿坝自治州"));
    // A second engine reads the file the listing left on disk, apart from the one behind the db
    // functions.
    DatabaseEngine reader;
    ASSERT_TRUE(reader.open(regionTablePath(), "db", {}));
    for (std::size_t i = 1; i < sichuan.size(); ++i) {
        // The first 四川 city is record 538 and the rest are records 595 to 632, so entry i of the
        // list, from 1 on, is record 594 + i.
        ASSERT_TRUE(reader.findFirst([&] { return reader.recordNumber() == static_cast<int>(594 + i); }));
        EXPECT_EQ(sichuan[i], fieldText(reader.field(gbk("市"))));
    }

    EXPECT_EQ(listCities(gbk("重庆")).names,
              (std::vector<Text>{gbk("合川"), gbk("江津"), gbk("南川"), gbk("永川"), gbk("重庆")}));
    EXPECT_EQ(listCities(gbk("北京")).names, std::vector<Text>{gbk("北京")});
    EXPECT_EQ(listCities(gbk("新疆自治区")).names.size(), 31u);
    // The copy is that of the last province listed, so this must follow the 新疆自治区 call: its runs
    // of 22 and 9 make 31 records.
    EXPECT_EQ(fileBytes(provinceCopyPath()).size(), 116u + 4 * 72 + 31 * 39);
    EXPECT_FALSE(dbSelect("db") || dbSelect("db_temp"));
}

TEST_F(RegionTableTest, ACopyThatCannotBeMadeListsNothingOfTheLastProvince) {
    // A folder where a region file should be: it cannot be written, and the list names it.
    for (const char* blocked : {"db.xdb", "db_temp.xdb"}) {
        SCOPED_TRACE(blocked);
        // A good listing first, so that both files exist and the copy holds 北京. A failed listing
        // that read the old copy would then show that city.
        ASSERT_EQ(listCities(gbk("北京")).names, std::vector<Text>{gbk("北京")});
        ASSERT_TRUE(deleteFile(programPath(blocked)));
        ASSERT_TRUE(QDir(folder.path()).mkdir(blocked));
        const RegionList cities = listCities(gbk("重庆"));
        EXPECT_TRUE(cities.names.empty());
        EXPECT_EQ(cities.unwritableFile, Text(blocked));
        EXPECT_FALSE(dbSelect("db") || dbSelect("db_temp"));
        // Listing provinces needs no copy, so only a blocked db.xdb stops it.
        if (std::string_view(blocked) == "db.xdb") {
            const RegionList provinces = listProvinces();
            EXPECT_TRUE(provinces.names.empty());
            EXPECT_EQ(provinces.unwritableFile, Text(blocked));
        }
        ASSERT_TRUE(QDir(folder.path()).rmdir(blocked));
    }
}

TEST_F(RegionTableTest, AFileTheEngineWritesIsLaidOutLikeTheImage) {
    const Text path = programPath("db.xdb");
    const Bytes& image = regionTableImage();
    ASSERT_TRUE(writeFileBytes(path, image));
    ASSERT_TRUE(dbOpen(path, "db"));
    const Text copy = programPath("copy.xdb");
    ASSERT_TRUE(dbCopyMatching(copy, [] { return true; }));
    Bytes written = fileBytes(copy);
    // The sizes must agree before the eight bytes at offset 8 are taken over from the image.
    ASSERT_EQ(written.size(), image.size());
    // Only the date of the last save differs.
    written.replace(8, 8, image.substr(8, 8));
    EXPECT_EQ(written, image);
}

} // namespace
} // namespace velmora::testing
