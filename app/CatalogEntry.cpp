/*
 * Turns the split fields of one catalogue record into an entry, or into nothing when the record is
 * too short. Positions come from CatalogRecord; the two numbers go through integerField and the
 * rest stay text.
 */
#include "app/CatalogEntry.h"

#include "service/Reply.h"

namespace velmora::app {

std::optional<CatalogEntry> CatalogEntry::fromFields(const std::vector<std::string_view>& fields) {
    using service::fieldAt;
    using service::integerField;
    // kFieldCount is the highest position read below, so a record that passes has all of them; one
    // with 21 fields is refused whole, and extra fields are ignored.
    if (static_cast<int>(fields.size()) < kFieldCount)
        return std::nullopt;
    CatalogEntry entry;
    entry.entryId = integerField(fields, CatalogRecord::kEntryId);
    entry.productName = fieldAt(fields, CatalogRecord::kProductName);
    entry.productNumber = integerField(fields, CatalogRecord::kProductNumber);
    entry.category = fieldAt(fields, CatalogRecord::kCategory);
    entry.description = fieldAt(fields, CatalogRecord::kDescription);
    entry.picturePath = fieldAt(fields, CatalogRecord::kPicturePath);
    entry.price = fieldAt(fields, CatalogRecord::kPrice);
    entry.downloadUrl = fieldAt(fields, CatalogRecord::kDownloadUrl);
    entry.programFile = fieldAt(fields, CatalogRecord::kProgramFile);
    entry.programArgs = fieldAt(fields, CatalogRecord::kProgramArgs);
    entry.productTime = fieldAt(fields, CatalogRecord::kProductTime);
    return entry;
}

} // namespace velmora::app
