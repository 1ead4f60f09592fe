#pragma once

#include "app/CatalogEntry.h"
#include "app/CatalogListing.h"
#include "app/SnapshotList.h"

#include <optional>
#include <vector>

namespace velmora::app {

struct CatalogReply;

// The service's catalogue as the last catalogue fetch left it, in reply order; positions are 1-based. Several
// entries may share a product number: lookups take the first.
class SoftwareCatalog : public SnapshotList<CatalogEntry> {
public:
    // A copy of the entry at 1-based `position`; an empty entry outside 1 to count.
    CatalogEntry at(int position) const;

    // Splits the catalogue reply, once, into what the client keeps of it.
    static CatalogReply parseReply(const Text& reply);
};

// The catalogue reply split: the entries, one per record of at least 22 fields in reply order, and one slot per
// record of the reply for what the category menus show of it (empty for a record of fewer than 6 fields).
struct CatalogReply {
    SoftwareCatalog::Entries entries;
    std::vector<std::optional<CatalogListing>> listings;
};

SoftwareCatalog& softwareCatalog();

} // namespace velmora::app
