#pragma once

#include "platform/db/Field.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora::platform {

// Where a field lies in a record.
struct FieldLayout {
    Text name;
    FieldKind kind = FieldKind::Text;
    std::uint32_t offset = 0;
    std::uint32_t width = 0;
};

// The contents of a database file in memory: the fields, the header values and the records as the bytes the
// file holds. A record begins with its u32 number; the number's top bit marks a deleted record. Record numbers
// run 1, 2, 3 ... in file order.
class TableImage {
public:
    static constexpr std::uint32_t kRecordNumberWidth = 4;
    static constexpr std::uint32_t kDeletedMark = 0x80000000u;
    static constexpr std::size_t kMaxFields = 256;
    static constexpr std::size_t kMaxNameBytes = 20;
    static constexpr std::uint32_t kMaxTextWidth = 65535;

    // An empty table whose fields follow each other from offset 4; nullopt for an empty, duplicate or too long
    // name, a text width outside 1 to kMaxTextWidth, or too many fields.
    static std::optional<TableImage> withFields(const std::vector<FieldDefinition>& fields);
    // The width a field of this kind takes; 0 for text, whose width is the definition's.
    static std::uint32_t fixedWidth(FieldKind kind);
    // The value in a field's bytes, and whether those bytes are what the engine writes (NUL-filled text, bool 0
    // or 1, finite numbers and dates).
    static FieldValue decodeValue(const FieldLayout& field, std::string_view bytes);
    static bool isWellFormed(const FieldLayout& field, std::string_view bytes);

    // Trusted parts, as the reader has checked them.
    TableImage(std::vector<FieldLayout> fields, std::uint32_t recordLength);

    const std::vector<FieldLayout>& fields() const { return m_fields; }
    // Index of the field of that name, byte for byte; -1 when there is none.
    int fieldIndex(const Text& name) const;
    std::uint32_t recordLength() const { return m_recordLength; }

    double savedAt() const { return m_savedAt; }
    void setSavedAt(double oleDate) { m_savedAt = oleDate; }
    std::uint32_t nextRecordNumber() const { return static_cast<std::uint32_t>(m_records.size()) + 1; }

    // Every record in the file, the deleted ones included.
    std::size_t recordCount() const { return m_records.size(); }
    const Bytes& record(std::size_t index) const { return m_records[index]; }
    std::uint32_t recordNumber(std::size_t index) const;
    bool isDeleted(std::size_t index) const;
    void setDeleted(std::size_t index, bool deleted);

    FieldValue value(std::size_t index, int field) const;
    // False, with nothing changed, when the value is of another kind, a text does not fit or holds a NUL, or a
    // number or date is not finite.
    bool setValue(std::size_t index, int field, const FieldValue& value);

    // A record with zero, empty, false and the zero date; false when no record number is left.
    bool appendBlank();
    // A record as the file holds it; the reader has checked it.
    void appendRecord(Bytes record);
    // A copy of another table's record (same fields), numbered as the next record of this one, not deleted.
    bool appendCopy(const Bytes& record);
    // Drops the deleted records; the others are numbered anew from 1.
    void removeDeleted();
    // The same fields, no records.
    TableImage emptyCopy() const;

private:
    void renumber(std::size_t index, bool deleted);

    std::vector<FieldLayout> m_fields;
    std::uint32_t m_recordLength = kRecordNumberWidth;
    double m_savedAt = 0;
    std::vector<Bytes> m_records;
};

} // namespace velmora::platform
