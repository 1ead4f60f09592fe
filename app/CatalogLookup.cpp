/*
 * Searches a snapshot of the catalogue or of the user's software for a product number, letting
 * window messages run between entries. One template does the walk; the public functions choose the
 * list and the number field.
 */
#include "app/CatalogLookup.h"

#include "platform/net/UiThread.h"

namespace velmora::app {
namespace {

template <class Entry>
LookupMatch<Entry> findHandlingMessages(const SnapshotList<Entry>& list, int Entry::*number, int productNumber,
                                        const std::function<bool()>& stillWanted) {
    const auto entries = list.snapshot();
    int position = 0;
    for (const Entry& entry : *entries) {
        ++position;
        if (entry.*number == productNumber)
            return {position, entry};
        // The match is tested first, so a hit returns without handling messages for that entry.
        // The handlers that run here may end the caller's interest, hence the question straight
        // after.
        platform::processMessages();
        if (!stillWanted())
            return {};
    }
    // Three entries without a match give 4 and an empty list gives 1, so neither is mistaken for
    // the 0 of a lookup that gave up.
    return {position + 1, std::nullopt};
}

} // namespace

std::optional<CatalogEntry> findCatalogEntry(int productNumber, const std::function<bool()>& stillWanted) {
    return matchCatalogEntry(productNumber, stillWanted).entry;
}

CatalogMatch matchCatalogEntry(int productNumber, const std::function<bool()>& stillWanted) {
    return findHandlingMessages(softwareCatalog(), &CatalogEntry::productNumber, productNumber, stillWanted);
}

std::optional<UserSoftwareEntry> findOwnedProduct(int productNumber, const std::function<bool()>& stillWanted) {
    return findHandlingMessages(userSoftwareList(), &UserSoftwareEntry::ownedProductNumber, productNumber, stillWanted)
        .entry;
}

} // namespace velmora::app
