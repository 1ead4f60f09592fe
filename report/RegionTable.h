#pragma once

#include "platform/text/Text.h"
#include "platform/text/TextOps.h"

#include <optional>

namespace velmora::report {

using platform::Bytes;
using platform::Text;
using platform::TextList;

// The region table: the complete bytes of a plain database file with the text fields 省, 市, 区号 and 邮政编码
// and 687 records, made from RegionTable.tsv when the program is built.
const Bytes& regionTableImage();

// db.xdb in the program folder, which every use of the table writes from the image first, and db_temp.xdb, which
// holds the records of the province chosen last. Both are made again at every use: they are written whole, but not
// waited onto the disk.
Text regionTablePath();
Text provinceCopyPath();

// Writes the image to db.xdb, replacing whatever file is there.
bool writeRegionTableFile();

// Names read through the region files, or, when one of them could not be written, that file's name and no names:
// a file left from before is not read.
struct RegionList {
    TextList names;
    std::optional<Text> unwritableFile;
};

// The distinct values of a text field of a database file in order of first appearance, each followed by ",",
// after a leading "," (so ",a,b,"). The file is opened without an alias and left open for the caller to close;
// when it does not open, or holds no value but the empty text, the result is ",".
Text queryDistinctFieldValues(const Text& path, const Text& password, const Text& field);

// Each province once, in table order, read from a fresh db.xdb. Closes every open database before and after.
RegionList listProvinces();

// True when the current record's 省 is `province`, byte for byte.
bool provinceMatches(const Text& province);

// The 市 of every record of `province` in record order, read from a fresh db.xdb through a new db_temp.xdb that
// holds that province's records alone. No database is left open.
RegionList listCities(const Text& province);

} // namespace velmora::report
