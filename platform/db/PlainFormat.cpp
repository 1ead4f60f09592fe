/*
 * Turns a table held in memory into the bytes of the unprotected database file, and such bytes
 * back into a table. Writing copies header values, field layouts and raw records one after
 * another, since the table already keeps its records in file form. Reading goes in stages, header,
 * total size, descriptors, then records, and each stage keeps the slices of the next one inside
 * the buffer. One mismatch at any stage gives nullopt, so a caller gets a whole table or none. No
 * state is kept between calls.
 */
#include "platform/db/PlainFormat.h"

#include "platform/db/ByteOrder.h"

#include <cmath>
#include <set>

namespace velmora::platform {
namespace {

using byteorder::readF64;
using byteorder::readU32;

// Header offsets.
constexpr std::size_t kVersionAt = 4;
constexpr std::size_t kSavedAtAt = 8;
constexpr std::size_t kRecordCountAt = 16;
constexpr std::size_t kNextNumberAt = 20;
constexpr std::size_t kRecordLengthAt = 24;
constexpr std::size_t kReservedAt = 28;
constexpr std::size_t kFieldCountAt = 112;
// Descriptor offsets.
constexpr std::size_t kNameSize = 20;
constexpr std::size_t kTypeAt = 20;
constexpr std::size_t kOffsetAt = 24;
constexpr std::size_t kWidthAt = 28;
constexpr std::size_t kDescriptorReservedAt = 32;

// Inverse of kindOfType: a kind added to one switch needs its code in the other, or files written
// here could not be read back.
std::uint32_t typeCode(FieldKind kind) {
    switch (kind) {
    case FieldKind::Number:
        return PlainFormat::kNumberType;
    case FieldKind::Bool:
        return PlainFormat::kBoolType;
    case FieldKind::DateTime:
        return PlainFormat::kDateTimeType;
    case FieldKind::Text:
        break;
    }
    return PlainFormat::kTextType;
}

// An unknown code gives nullopt, which makes decode refuse the whole file instead of guessing a
// width for the field.
std::optional<FieldKind> kindOfType(std::uint32_t type) {
    switch (type) {
    case PlainFormat::kTextType:
        return FieldKind::Text;
    case PlainFormat::kNumberType:
        return FieldKind::Number;
    case PlainFormat::kBoolType:
        return FieldKind::Bool;
    case PlainFormat::kDateTimeType:
        return FieldKind::DateTime;
    default:
        return std::nullopt;
    }
}

// True for an empty view as well, because there is then no byte that differs from NUL.
bool allZero(std::string_view bytes) {
    return bytes.find_first_not_of('\0') == std::string_view::npos;
}

// One descriptor, checked against the layout so far: the fields follow each other from offset 4.
std::optional<FieldLayout> decodeDescriptor(std::string_view descriptor, std::uint32_t expectedOffset) {
    const std::string_view nameBytes = descriptor.substr(0, kNameSize);
    const std::size_t nameEnd = nameBytes.find('\0');
    // An empty name is refused, and so is anything but NULs after the first NUL. A name of exactly
    // 20 bytes has no NUL at all, so npos is accepted and the substr below takes the whole slot.
    if (nameEnd == 0 || (nameEnd != std::string_view::npos && !allZero(nameBytes.substr(nameEnd))))
        return std::nullopt;
    const std::optional<FieldKind> kind = kindOfType(readU32(descriptor, kTypeAt));
    if (!kind || !allZero(descriptor.substr(kDescriptorReservedAt)))
        return std::nullopt;
    FieldLayout field{Text(nameBytes.substr(0, nameEnd)), *kind, readU32(descriptor, kOffsetAt),
                      readU32(descriptor, kWidthAt)};
    // Zero stands for text, whose width comes from the descriptor and must be 1 to 65535. For the
    // other kinds the stored width has to equal the fixed one, for instance 8 for a number.
    const std::uint32_t fixed = TableImage::fixedWidth(field.kind);
    const bool widthFits =
        fixed != 0 ? field.width == fixed : field.width >= 1 && field.width <= TableImage::kMaxTextWidth;
    // The stored offset is redundant: it must equal the sum of the widths before it plus 4, which
    // rules out gaps and overlaps between fields.
    if (!widthFits || field.offset != expectedOffset)
        return std::nullopt;
    return field;
}

} // namespace

Bytes PlainFormat::encode(const TableImage& table) {
    const std::vector<FieldLayout>& fields = table.fields();
    // Filling with NULs first supplies the reserved bytes and the padding after short names, which
    // decode insists on. With two fields the records start at 116 + 2 * 72 = 260.
    Bytes bytes(kHeaderSize + kDescriptorSize * fields.size(), '\0');
    bytes.replace(0, kMagic.size(), kMagic);
    byteorder::writeU32(bytes, kVersionAt, kVersion);
    byteorder::writeF64(bytes, kSavedAtAt, table.savedAt());
    byteorder::writeU32(bytes, kRecordCountAt, static_cast<std::uint32_t>(table.recordCount()));
    byteorder::writeU32(bytes, kNextNumberAt, table.nextRecordNumber());
    byteorder::writeU32(bytes, kRecordLengthAt, table.recordLength());
    byteorder::writeU32(bytes, kFieldCountAt, static_cast<std::uint32_t>(fields.size()));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t at = kHeaderSize + kDescriptorSize * i;
        // Replaces as many bytes as it inserts, so nothing behind the name moves. The name must
        // fit its 20 bytes, or it would run into the type code.
        bytes.replace(at, fields[i].name.size(), fields[i].name.bytes());
        byteorder::writeU32(bytes, at + kTypeAt, typeCode(fields[i].kind));
        byteorder::writeU32(bytes, at + kOffsetAt, fields[i].offset);
        byteorder::writeU32(bytes, at + kWidthAt, fields[i].width);
    }
    // One allocation for all the records. It must follow the descriptors, as the records are
    // appended at the current end.
    bytes.reserve(bytes.size() + table.recordLength() * table.recordCount());
    for (std::size_t i = 0; i < table.recordCount(); ++i)
        bytes += table.record(i);
    return bytes;
}

std::optional<TableImage> PlainFormat::decode(std::string_view bytes) {
    // The size test comes first because the reads after it rely on a complete header.
    if (bytes.size() < kHeaderSize || bytes.substr(0, kMagic.size()) != kMagic ||
        readU32(bytes, kVersionAt) != kVersion)
        return std::nullopt;
    const double savedAt = readF64(bytes, kSavedAtAt);
    const std::uint32_t recordCount = readU32(bytes, kRecordCountAt);
    const std::uint32_t nextNumber = readU32(bytes, kNextNumberAt);
    const std::uint32_t recordLength = readU32(bytes, kRecordLengthAt);
    const std::uint32_t fieldCount = readU32(bytes, kFieldCountAt);
    // The record count stays below the deletion mark, so a number and its mark never collide, and
    // the next number is one past the count: 3 records require a 4.
    if (!std::isfinite(savedAt) || !allZero(bytes.substr(kReservedAt, kFieldCountAt - kReservedAt)) ||
        fieldCount == 0 || fieldCount > TableImage::kMaxFields || recordCount >= TableImage::kDeletedMark - 1 ||
        nextNumber != recordCount + 1)
        return std::nullopt;

    // The length must be exactly what the header announces; 64-bit sums cannot overflow here.
    const std::uint64_t recordsAt = kHeaderSize + std::uint64_t{kDescriptorSize} * fieldCount;
    // Past this point every descriptor and record slice lies inside the buffer. Two fields and 3
    // records of 140 bytes need exactly 260 + 3 * 140 = 680 bytes.
    if (bytes.size() < recordsAt ||
        bytes.size() != recordsAt + std::uint64_t{recordLength} * std::uint64_t{recordCount})
        return std::nullopt;

    std::vector<FieldLayout> fields;
    std::set<Text> names;
    std::uint32_t offset = TableImage::kRecordNumberWidth;
    for (std::uint32_t i = 0; i < fieldCount; ++i) {
        std::optional<FieldLayout> field =
            decodeDescriptor(bytes.substr(kHeaderSize + kDescriptorSize * i, kDescriptorSize), offset);
        // Duplicate names are refused because a lookup by name returns the first match and would
        // hide the later field.
        if (!field || !names.insert(field->name).second)
            return std::nullopt;
        offset += field->width;
        fields.push_back(std::move(*field));
    }
    // The widths must add up to the announced record length; the field slices taken from each
    // record below depend on it.
    if (offset != recordLength)
        return std::nullopt;

    TableImage table(std::move(fields), recordLength);
    table.setSavedAt(savedAt);
    for (std::uint32_t i = 0; i < recordCount; ++i) {
        const std::string_view record =
            bytes.substr(static_cast<std::size_t>(recordsAt) + std::size_t{recordLength} * i, recordLength);
        // The mark is masked off before comparing, so a deleted record still has to carry its
        // place in the file: the third record holds 3 or 0x80000003.
        if ((readU32(record, 0) & ~TableImage::kDeletedMark) != i + 1)
            return std::nullopt;
        for (const FieldLayout& field : table.fields())
            if (!TableImage::isWellFormed(field, record.substr(field.offset, field.width)))
                return std::nullopt;
        // The bytes go in unchanged, which keeps the deletion mark. Appending after the checks is
        // required, as the table does not repeat them.
        table.appendRecord(Bytes(record));
    }
    return table;
}

} // namespace velmora::platform
