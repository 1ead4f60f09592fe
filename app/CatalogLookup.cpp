#include "app/CatalogLookup.h"

#include "platform/net/UiThread.h"

namespace velmora::app {
namespace {

template <class Entry>
std::optional<Entry> findHandlingMessages(const SnapshotList<Entry>& list, int Entry::*number, int productNumber,
                                          const std::function<bool()>& stillWanted) {
    const auto entries = list.snapshot();
    for (const Entry& entry : *entries) {
        if (entry.*number == productNumber)
            return entry;
        platform::processMessages();
        if (!stillWanted())
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::optional<CatalogEntry> findCatalogEntry(int productNumber, const std::function<bool()>& stillWanted) {
    return findHandlingMessages(softwareCatalog(), &CatalogEntry::productNumber, productNumber, stillWanted);
}

std::optional<UserSoftwareEntry> findOwnedProduct(int productNumber, const std::function<bool()>& stillWanted) {
    return findHandlingMessages(userSoftwareList(), &UserSoftwareEntry::ownedProductNumber, productNumber, stillWanted);
}

} // namespace velmora::app
