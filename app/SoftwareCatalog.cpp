/*
 * Looks up catalogue entries by position and splits a reply into entries and menu listings.
 */
#include "app/SoftwareCatalog.h"

#include "service/Reply.h"

namespace velmora::app {

CatalogEntry SoftwareCatalog::at(int position) const {
    // The range check and the read share one snapshot, so a replace in between cannot shrink the
    // list.
    const auto entries = snapshot();
    if (position < 1 || position > static_cast<int>(entries->size()))
        return {};
    return (*entries)[static_cast<std::size_t>(position - 1)];
}

CatalogReply SoftwareCatalog::parseReply(const Text& reply) {
    CatalogReply parsed;
    service::forEachRecordFields(reply, [&parsed](const service::FieldViews& fields) {
        if (auto entry = CatalogEntry::fromFields(fields))
            parsed.entries.push_back(std::move(*entry));
        // Added even when no entry was, so a 10-field record takes a listing slot but leaves
        // entries unchanged.
        parsed.listings.push_back(CatalogListing::fromFields(fields));
    });
    return parsed;
}

SoftwareCatalog& softwareCatalog() {
    static SoftwareCatalog catalog;
    return catalog;
}

} // namespace velmora::app
