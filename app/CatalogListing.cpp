/*
 * Builds the short form of a catalogue record, which needs fewer fields than a full entry.
 */
#include "app/CatalogListing.h"

#include "service/Reply.h"

namespace velmora::app {

std::optional<CatalogListing> CatalogListing::fromFields(const std::vector<std::string_view>& fields) {
    if (static_cast<int>(fields.size()) < kFieldCount)
        return std::nullopt;
    // The values are matched by position and must follow the order of the struct's members.
    return CatalogListing{service::fieldAt(fields, CatalogRecord::kProductName),
                          service::integerField(fields, CatalogRecord::kProductNumber),
                          service::fieldAt(fields, CatalogRecord::kCategory)};
}

} // namespace velmora::app
