// Builds the region table's database image from its UTF-8 rows and writes it as a C++ source file.
// Usage: RegionImageGenerator RegionTable.tsv RegionTableImage.cpp

#include "platform/db/PlainFormat.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

using namespace velmora::platform;

namespace {

// Must change together with the rows of the table: main refuses any other count, so a lost or
// doubled row cannot slip into the image.
constexpr std::size_t kRecordCount = 687;
// The table's last save: 2005-05-03 16:37.
constexpr double kSavedAt = 38475 + 997.0 / 1440;

// Returns false so that a caller can report and give up in one return statement.
bool fail(const std::string& message) {
    std::cerr << "RegionImageGenerator: " << message << '\n';
    return false;
}

// Empty pieces are kept: "a", two tabs and "b" give three pieces, and a tab at the end adds an
// empty one. The column count in addRow relies on this.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        pieces.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return pieces;
        start = tab + 1;
    }
}

// A postal code is stored as its number right-aligned in six characters: "071200" becomes " 71200".
std::string postalField(const std::string& digits) {
    // These checks also protect std::stoi, which throws on text without digits or a number too
    // large for int. The empty result marks a bad code and cannot be confused with a good one,
    // which has six characters.
    if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos)
        return {};
    const std::string number = std::to_string(std::stoi(digits));
    return std::string(6 - number.size(), ' ') + number;
}

bool addRow(TableImage& table, const std::vector<std::string>& columns, int lineNumber) {
    const std::string where = "line " + std::to_string(lineNumber);
    if (columns.size() != 4)
        return fail(where + ": four tab-separated columns expected");
    std::vector<std::string> values(columns.begin(), columns.end() - 1);
    values.push_back(postalField(columns[3]));
    if (values[3].empty())
        return fail(where + ": postal code must be up to six digits");
    // The row is added blank and then filled, so a failure further down leaves it incomplete in
    // the table. That does no harm, as main then stops before writing.
    if (!table.appendBlank())
        return fail(where + ": too many rows");
    for (std::size_t field = 0; field < values.size(); ++field) {
        // A character that GBK lacks does not survive the way there and back, so comparing with
        // the input finds it.
        const Text text = Text::fromUtf8(values[field]);
        if (values[field].empty() || text.toUtf8() != values[field])
            return fail(where + ": \"" + values[field] + "\" is empty or not GBK");
        if (!table.setValue(table.recordCount() - 1, static_cast<int>(field), text))
            return fail(where + ": \"" + values[field] + "\" is wider than its field");
    }
    return true;
}

bool writeSource(const Bytes& image, const std::string& path) {
    std::ostringstream source;
    // The definitions need extern: a const at namespace scope is otherwise local to its own source
    // file, and other files could not link to it.
    source << "// Made by RegionImageGenerator from report/RegionTable.tsv; not to be edited.\n"
           << "#include <cstddef>\n\nnamespace velmora::report::generated {\n\n"
           << "extern const std::size_t kRegionTableImageSize = " << image.size() << ";\n"
           << "extern const unsigned char kRegionTableImage[] = {";
    for (std::size_t i = 0; i < image.size(); ++i) {
        char hex[8];
        // The cast keeps a byte such as 0xd5 from being passed as a negative int, should the
        // element type be signed, which would print as ffffffd5.
        std::snprintf(hex, sizeof hex, "0x%02x,", static_cast<unsigned char>(image[i]));
        source << (i % 16 == 0 ? "\n    " : " ") << hex;
    }
    source << "\n};\n\n} // namespace velmora::report::generated\n";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << source.str();
    return out.good() || fail("cannot write " + path);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fail("usage: RegionImageGenerator RegionTable.tsv RegionTableImage.cpp");
        return 2;
    }
    // The order must match the columns of the input, because addRow sets fields by their index.
    std::optional<TableImage> table = TableImage::withFields({
        {"省"_gbk, FieldKind::Text, 10},
        {"市"_gbk, FieldKind::Text, 14},
        {"区号"_gbk, FieldKind::Text, 5},
        {"邮政编码"_gbk, FieldKind::Text, 6},
    });
    std::ifstream in(argv[1], std::ios::binary);
    if (!table || !in) {
        fail(std::string("cannot read ") + argv[1]);
        return 1;
    }
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        // The file is read in binary, so CRLF endings leave a CR here. It goes before the test for
        // empty lines, or a blank CRLF line would be taken for a row.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        if (!addRow(*table, splitTabs(line), lineNumber))
            return 1;
    }
    if (table->recordCount() != kRecordCount) {
        fail(std::to_string(table->recordCount()) + " rows, " + std::to_string(kRecordCount) + " expected");
        return 1;
    }
    table->setSavedAt(kSavedAt);
    const Bytes image = PlainFormat::encode(*table);
    // Reading the image back comes before writeSource, which truncates the output file. A failure
    // up to here therefore leaves an earlier output as it was.
    if (!PlainFormat::decode(image)) {
        fail("the image does not read back");
        return 1;
    }
    return writeSource(image, argv[2]) ? 0 : 1;
}
