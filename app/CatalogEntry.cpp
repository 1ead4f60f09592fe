#include "app/CatalogEntry.h"

#include "platform/text/Numbers.h"

namespace velmora::app {
namespace {

int integerField(const platform::TextList& fields, int position) {
    return platform::toInt32(platform::textToNumber(platform::pieceAt(fields, position)));
}

} // namespace

std::optional<CatalogEntry> CatalogEntry::fromFields(const platform::TextList& fields) {
    using platform::pieceAt;
    if (static_cast<int>(fields.size()) < kFieldCount)
        return std::nullopt;
    CatalogEntry entry;
    entry.entryId = integerField(fields, 1);
    entry.productName = pieceAt(fields, 4);
    entry.productNumber = integerField(fields, 5);
    entry.category = pieceAt(fields, 6);
    entry.description = pieceAt(fields, 8);
    entry.picturePath = pieceAt(fields, 13);
    entry.price = pieceAt(fields, 17);
    entry.downloadUrl = pieceAt(fields, 19);
    entry.programFile = pieceAt(fields, 20);
    entry.programArgs = pieceAt(fields, 21);
    entry.productTime = pieceAt(fields, 22);
    return entry;
}

} // namespace velmora::app
