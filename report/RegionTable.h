#pragma once

#include "platform/text/Text.h"

namespace velmora::report {

using platform::Bytes;
using platform::Text;

// The region table: the complete bytes of a plain database file with the text fields 省, 市, 区号 and 邮政编码
// and 687 records, made from RegionTable.tsv when the program is built.
const Bytes& regionTableImage();

// The distinct values of a text field of a database file in order of first appearance, each followed by ",",
// after a leading "," (so ",a,b,"). The file is opened without an alias and left open for the caller to close;
// when it does not open, or holds no value but the empty text, the result is ",".
Text queryDistinctFieldValues(const Text& path, const Text& password, const Text& field);

} // namespace velmora::report
