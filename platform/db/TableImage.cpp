/*
 * Keeps a database table in memory as raw record bytes, in the same form the file holds them.
 * Fields are laid out once, when the table is made, and values are then read and written in place
 * through each field's offset and width. The first four bytes of a record hold its number, index
 * plus one, with the top bit as deletion mark; deleting sets that bit, and the record stays until
 * removeDeleted() drops it. Records are addressed by position, so dropping some shifts the indexes
 * of those behind them.
 */
#include "platform/db/TableImage.h"

#include "platform/db/ByteOrder.h"

#include <cmath>
#include <set>

namespace velmora::platform {
namespace {

// The last number a record can carry: the top bit is the deletion mark.
constexpr std::uint32_t kMaxRecordNumber = TableImage::kDeletedMark - 2;

} // namespace

// Gives each field the running offset and adds its width. A number, a 128-byte text and a bool
// land at 4, 12 and 140, and the record length becomes 141.
std::optional<TableImage> TableImage::withFields(const std::vector<FieldDefinition>& fields) {
    if (fields.empty() || fields.size() > kMaxFields)
        return std::nullopt;
    std::vector<FieldLayout> layouts;
    std::set<Text> names;
    std::uint32_t offset = kRecordNumberWidth;
    for (const FieldDefinition& definition : fields) {
        // A NUL inside a name is refused because the file pads names with NULs, and the name would
        // come back shortened.
        if (definition.name.empty() || definition.name.size() > kMaxNameBytes ||
            definition.name.bytes().find('\0') != std::string::npos || !names.insert(definition.name).second)
            return std::nullopt;
        std::uint32_t width = fixedWidth(definition.kind);
        if (definition.kind == FieldKind::Text) {
            // The lower bound is tested before the cast, so a width of zero or less never reaches
            // the conversion.
            if (definition.width < 1 || static_cast<std::uint32_t>(definition.width) > kMaxTextWidth)
                return std::nullopt;
            width = static_cast<std::uint32_t>(definition.width);
        }
        layouts.push_back({definition.name, definition.kind, offset, width});
        offset += width;
    }
    return TableImage(std::move(layouts), offset);
}

std::uint32_t TableImage::fixedWidth(FieldKind kind) {
    switch (kind) {
    case FieldKind::Number:
    case FieldKind::DateTime:
        return 8;
    case FieldKind::Bool:
        return 1;
    case FieldKind::Text:
        break;
    }
    return 0;
}

// The view must span the field's whole width, as the fixed kinds are read without a length check.
// The result is not validated here; that is the part of isWellFormed.
FieldValue TableImage::decodeValue(const FieldLayout& field, std::string_view bytes) {
    switch (field.kind) {
    case FieldKind::Number:
        return byteorder::readF64(bytes, 0);
    case FieldKind::DateTime:
        return DateTime{byteorder::readF64(bytes, 0)};
    case FieldKind::Bool:
        return bytes[0] != 0;
    case FieldKind::Text:
        break;
    }
    // A text that fills the whole width has no terminating NUL.
    return Text(bytes.substr(0, bytes.find('\0')));
}

bool TableImage::isWellFormed(const FieldLayout& field, std::string_view bytes) {
    switch (field.kind) {
    case FieldKind::Number:
    case FieldKind::DateTime:
        return std::isfinite(byteorder::readF64(bytes, 0));
    case FieldKind::Bool:
        return bytes[0] == 0 || bytes[0] == 1;
    case FieldKind::Text:
        break;
    }
    const std::size_t end = bytes.find('\0');
    // Text may fill its width, but after the first NUL there must be nothing else. In a width of
    // 5, "ab" and three NULs pass, while a letter after the first NUL fails.
    return end == std::string_view::npos || bytes.find_first_not_of('\0', end) == std::string_view::npos;
}

TableImage::TableImage(std::vector<FieldLayout> fields, std::uint32_t recordLength)
    : m_fields(std::move(fields))
    , m_recordLength(recordLength) {}

int TableImage::fieldIndex(const Text& name) const {
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name == name)
            return static_cast<int>(i);
    return -1;
}

std::uint32_t TableImage::recordNumber(std::size_t index) const {
    return byteorder::readU32(m_records[index], 0) & ~kDeletedMark;
}

bool TableImage::isDeleted(std::size_t index) const {
    return (byteorder::readU32(m_records[index], 0) & kDeletedMark) != 0;
}

// Writes the number again along with the mark. That changes nothing else, since a record's number
// is its index plus one.
void TableImage::setDeleted(std::size_t index, bool deleted) {
    renumber(index, deleted);
}

// Neither index is checked. The -1 that fieldIndex gives for an unknown name must be caught before
// it gets here.
FieldValue TableImage::value(std::size_t index, int field) const {
    const FieldLayout& layout = m_fields[static_cast<std::size_t>(field)];
    return decodeValue(layout, std::string_view(m_records[index]).substr(layout.offset, layout.width));
}

// Each branch checks the value completely before it writes, which is what leaves the record
// untouched on false.
bool TableImage::setValue(std::size_t index, int field, const FieldValue& value) {
    const FieldLayout& layout = m_fields[static_cast<std::size_t>(field)];
    Bytes& record = m_records[index];
    switch (layout.kind) {
    case FieldKind::Number: {
        const double* number = std::get_if<double>(&value);
        if (!number || !std::isfinite(*number))
            return false;
        byteorder::writeF64(record, layout.offset, *number);
        return true;
    }
    case FieldKind::DateTime: {
        const DateTime* date = std::get_if<DateTime>(&value);
        if (!date || !std::isfinite(date->oleDate))
            return false;
        byteorder::writeF64(record, layout.offset, date->oleDate);
        return true;
    }
    case FieldKind::Bool: {
        const bool* flag = std::get_if<bool>(&value);
        if (!flag)
            return false;
        record[layout.offset] = *flag ? 1 : 0;
        return true;
    }
    case FieldKind::Text:
        break;
    }
    const Text* text = std::get_if<Text>(&value);
    if (!text || text->size() > layout.width || text->bytes().find('\0') != std::string::npos)
        return false;
    // Padding with NULs wipes the rest of a longer earlier text, and replacing exactly the field's
    // width keeps later fields in place. In a width of 5, "ab" is followed by three NULs.
    record.replace(layout.offset, layout.width, text->bytes() + std::string(layout.width - text->size(), '\0'));
    return true;
}

bool TableImage::appendBlank() {
    if (m_records.size() >= kMaxRecordNumber)
        return false;
    // Zero bytes already are the blank value of every kind, so just the record number remains to
    // be written.
    m_records.emplace_back(m_recordLength, '\0');
    renumber(m_records.size() - 1, false);
    return true;
}

// Does not renumber: the bytes must already carry the number of the position they take, with or
// without the mark.
void TableImage::appendRecord(Bytes record) {
    m_records.push_back(std::move(record));
}

bool TableImage::appendCopy(const Bytes& record) {
    if (m_records.size() >= kMaxRecordNumber || record.size() != m_recordLength)
        return false;
    // The copied number belongs to the source table, so it is replaced at once, which also clears
    // a deletion mark.
    m_records.push_back(record);
    renumber(m_records.size() - 1, false);
    return true;
}

void TableImage::removeDeleted() {
    // Dropping comes first, because the new numbers depend on the final positions: of records 1, 2
    // (deleted) and 3, the last becomes 2.
    std::erase_if(m_records, [](const Bytes& record) { return (byteorder::readU32(record, 0) & kDeletedMark) != 0; });
    for (std::size_t i = 0; i < m_records.size(); ++i)
        renumber(i, false);
}

// The save time is not carried over; the copy starts at 0.
TableImage TableImage::emptyCopy() const {
    return TableImage(m_fields, m_recordLength);
}

// Index 4 is written as 5, or as 0x80000005 when deleted.
void TableImage::renumber(std::size_t index, bool deleted) {
    const auto number = static_cast<std::uint32_t>(index + 1);
    byteorder::writeU32(m_records[index], 0, deleted ? number | kDeletedMark : number);
}

} // namespace velmora::platform
