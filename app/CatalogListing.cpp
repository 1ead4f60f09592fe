#include "app/CatalogListing.h"

#include "service/Reply.h"

namespace velmora::app {

std::optional<CatalogListing> CatalogListing::fromFields(const platform::TextList& fields) {
    if (static_cast<int>(fields.size()) < kFieldCount)
        return std::nullopt;
    return CatalogListing{platform::pieceAt(fields, CatalogRecord::kProductName),
                          service::integerField(fields, CatalogRecord::kProductNumber),
                          platform::pieceAt(fields, CatalogRecord::kCategory)};
}

} // namespace velmora::app
