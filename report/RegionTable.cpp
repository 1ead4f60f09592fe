/*
 * Lists provinces and cities for the report form out of a database image built into the program.
 * Each listing first writes the image to db.xdb, then reads it through the platform's database
 * calls, which work on a current database and a current record. Provinces are gathered as distinct
 * values of one field; cities come from a second file into which the matching records are copied.
 * A failed write comes back as a file name in the RegionList, while a file that does not open just
 * gives no names.
 */
#include "report/RegionTable.h"

#include "platform/db/Database.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"

#include <algorithm>
#include <vector>

namespace velmora::report {

using platform::operator""_gbk;

namespace generated {
extern const unsigned char kRegionTableImage[];
extern const std::size_t kRegionTableImageSize;
} // namespace generated

namespace {

const Text& provinceField() {
    return "省"_gbk;
}

const Text& cityField() {
    return "市"_gbk;
}

const Text kTableFileName = "db.xdb";
const Text kProvinceCopyFileName = "db_temp.xdb";

} // namespace

const Bytes& regionTableImage() {
    // Built on the first call and shared by all later ones; the cast is needed because the
    // generated array is unsigned.
    static const Bytes image(reinterpret_cast<const char*>(generated::kRegionTableImage),
                             generated::kRegionTableImageSize);
    return image;
}

Text regionTablePath() {
    return platform::programFolder() + "\\" + kTableFileName;
}

Text provinceCopyPath() {
    return platform::programFolder() + "\\" + kProvinceCopyFileName;
}

bool writeRegionTableFile() {
    return platform::writeFileBytes(regionTablePath(), regionTableImage(), platform::FileAccess::Shared,
                                    platform::FileDurability::Scratch);
}

Text queryDistinctFieldValues(const Text& path, const Text& password, const Text& field) {
    // The list starts with the empty text, so the result begins with "," and an empty value adds nothing.
    std::vector<Text> values{Text()};
    if (platform::dbOpen(path, {}, password)) {
        platform::dbFirst();
        const int count = platform::dbRecordCount();
        for (int i = 0; i < count; ++i) {
            const Text value = platform::fieldText(platform::dbField(field));
            // A linear search keeps the order of first appearance: records a, empty, a, b leave
            // {empty, a, b}, which is joined as ",a,b,".
            if (std::find(values.begin(), values.end(), value) == values.end())
                values.push_back(value);
            platform::dbNext();
        }
    }
    Text result;
    for (const Text& value : values)
        result += value + ",";
    return result;
}

RegionList listProvinces() {
    const bool written = writeRegionTableFile();
    // Closing comes before the check, so open databases are closed even when the write failed.
    platform::dbCloseAll();
    if (!written)
        return {.unwritableFile = kTableFileName};
    RegionList provinces;
    // The joined text starts and ends with a comma, so empty pieces from the split are dropped.
    for (const Text& piece : platform::splitText(queryDistinctFieldValues(regionTablePath(), {}, provinceField()), ","))
        if (!piece.empty())
            provinces.names.push_back(piece);
    platform::dbCloseAll();
    return provinces;
}

// Takes no record: it reads whichever record is current, which is how dbCopyMatching can use it as
// a filter.
bool provinceMatches(const Text& province) {
    return platform::fieldText(platform::dbField(provinceField())) == province;
}

RegionList listCities(const Text& province) {
    const Text tableAlias = "db";
    const Text copyAlias = "db_temp";
    const bool written = writeRegionTableFile();
    platform::dbCloseAll();
    if (!written)
        return {.unwritableFile = kTableFileName};
    RegionList cities;
    if (!platform::dbOpen(regionTablePath(), tableAlias))
        return cities;
    const bool copied = platform::dbCopyMatching(provinceCopyPath(), [&province] { return provinceMatches(province); });
    // Closed before the result is looked at, so the failing path leaves no database open either.
    platform::dbClose(tableAlias);
    // A copy that failed leaves the last province's records behind: they are not this province's cities.
    if (!copied)
        return {.unwritableFile = kProvinceCopyFileName};
    if (!platform::dbOpen(provinceCopyPath(), copyAlias))
        return cities;
    platform::dbFirst();
    const int count = platform::dbRecordCount();
    for (int i = 0; i < count; ++i) {
        // Unlike the provinces, repeated city names are kept, one per record.
        cities.names.push_back(platform::fieldText(platform::dbFieldOf(cityField(), copyAlias)));
        platform::dbNext();
    }
    platform::dbClose(copyAlias);
    return cities;
}

} // namespace velmora::report
