/*
 * Keeps the catalogue as an unchanging list behind a pointer guarded by a mutex. parseReply makes
 * the list, replace swaps it in, and count and at read it through a snapshot, so no list is built
 * or copied under the lock.
 */
#include "mainwindow/SoftwareCatalog.h"

#include "service/Reply.h"

namespace velmora::mainwindow {

std::shared_ptr<const SoftwareCatalog::Entries> SoftwareCatalog::snapshot() const {
    std::lock_guard lock(m_mutex);
    return m_entries;
}

void SoftwareCatalog::replace(Entries entries) {
    auto fresh = std::make_shared<const Entries>(std::move(entries));
    std::lock_guard lock(m_mutex);
    m_entries = std::move(fresh);
}

int SoftwareCatalog::count() const {
    return static_cast<int>(snapshot()->size());
}

CatalogEntry SoftwareCatalog::at(int position) const {
    const auto entries = snapshot();
    // Check and read use the same snapshot, so a replace in between cannot shorten it. With 3
    // entries, position 3 reads index 2.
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

} // namespace velmora::mainwindow
