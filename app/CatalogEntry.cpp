#include "app/CatalogEntry.h"

#include "service/Reply.h"

namespace velmora::app {

std::optional<CatalogEntry> CatalogEntry::fromFields(const platform::TextList& fields) {
    using platform::pieceAt;
    using service::integerField;
    if (static_cast<int>(fields.size()) < kFieldCount)
        return std::nullopt;
    CatalogEntry entry;
    entry.entryId = integerField(fields, CatalogRecord::kEntryId);
    entry.productName = pieceAt(fields, CatalogRecord::kProductName);
    entry.productNumber = integerField(fields, CatalogRecord::kProductNumber);
    entry.category = pieceAt(fields, CatalogRecord::kCategory);
    entry.description = pieceAt(fields, CatalogRecord::kDescription);
    entry.picturePath = pieceAt(fields, CatalogRecord::kPicturePath);
    entry.price = pieceAt(fields, CatalogRecord::kPrice);
    entry.downloadUrl = pieceAt(fields, CatalogRecord::kDownloadUrl);
    entry.programFile = pieceAt(fields, CatalogRecord::kProgramFile);
    entry.programArgs = pieceAt(fields, CatalogRecord::kProgramArgs);
    entry.productTime = pieceAt(fields, CatalogRecord::kProductTime);
    return entry;
}

} // namespace velmora::app
