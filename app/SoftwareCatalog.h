#pragma once

#include "app/CatalogEntry.h"
#include "app/SnapshotList.h"

#include <optional>

namespace velmora::app {

// The service's catalogue as the last catalogue fetch left it, in reply order; positions are 1-based. Several
// entries may share a product number: lookups take the first.
class SoftwareCatalog : public SnapshotList<CatalogEntry> {
public:
    // A copy of the entry at 1-based `position`; an empty entry outside 1 to count.
    CatalogEntry at(int position) const;

    // One entry per record of at least 22 fields, in reply order.
    static Entries parseReply(const Text& reply);
    // The first entry of `productNumber`, or nothing.
    static std::optional<CatalogEntry> findFirst(const Entries& entries, int productNumber);
};

SoftwareCatalog& softwareCatalog();

} // namespace velmora::app
