#include "app/SoftwareCatalog.h"

#include "service/Reply.h"

namespace velmora::app {

CatalogEntry SoftwareCatalog::at(int position) const {
    const auto entries = snapshot();
    if (position < 1 || position > static_cast<int>(entries->size()))
        return {};
    return (*entries)[static_cast<std::size_t>(position - 1)];
}

SoftwareCatalog::Entries SoftwareCatalog::parseReply(const Text& reply) {
    Entries entries;
    for (const Text& record : service::splitRecords(reply))
        if (auto entry = CatalogEntry::fromFields(service::splitFields(record)))
            entries.push_back(std::move(*entry));
    return entries;
}

std::optional<CatalogEntry> SoftwareCatalog::findFirst(const Entries& entries, int productNumber) {
    for (const CatalogEntry& entry : entries)
        if (entry.productNumber == productNumber)
            return entry;
    return std::nullopt;
}

SoftwareCatalog& softwareCatalog() {
    static SoftwareCatalog catalog;
    return catalog;
}

} // namespace velmora::app
