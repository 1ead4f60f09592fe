#pragma once

#include "mainwindow/CatalogEntry.h"

#include <memory>
#include <mutex>
#include <vector>

namespace velmora::mainwindow {

// The service's catalogue as the last catalogue fetch left it, in reply order; positions are 1-based. Several
// entries may share a product number: lookups take the first.
//
// A fetch builds a whole new list on its worker and puts it in place at once. Readers on the user-interface thread
// take a snapshot, which stays as it is whatever a later fetch does.
class SoftwareCatalog {
public:
    using Entries = std::vector<CatalogEntry>;

    std::shared_ptr<const Entries> snapshot() const;
    void replace(Entries entries);
    void clear() { replace({}); }

    int count() const;
    // A copy of the entry at 1-based `position`; an empty entry outside 1 to count.
    CatalogEntry at(int position) const;

    // One entry per record of at least 22 fields, in reply order.
    static Entries parseReply(const Text& reply);
    // The first entry of `productNumber`, or nothing.
    static std::optional<CatalogEntry> findFirst(const Entries& entries, int productNumber);

private:
    mutable std::mutex m_mutex;
    std::shared_ptr<const Entries> m_entries = std::make_shared<const Entries>();
};

SoftwareCatalog& softwareCatalog();

} // namespace velmora::mainwindow
