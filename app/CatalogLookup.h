#pragma once

#include "app/SoftwareCatalog.h"
#include "app/UserSoftwareList.h"

#include <functional>
#include <optional>

namespace velmora::app {

// The catalogue lookups of the windows, which keep the windows working through a long list: window messages are
// handled after each entry that does not match. Each walks the list as it stood when the lookup began and answers
// with a copy, so a refresh meanwhile changes nothing of what it found. It gives up without a match as soon as
// `stillWanted` answers false after messages were handled (for instance because the asking window has gone).

// The first catalogue entry of the product number.
std::optional<CatalogEntry> findCatalogEntry(int productNumber, const std::function<bool()>& stillWanted);

// The same with the entry's 1-based position; without a match the position is one past the last entry, and a lookup
// that gave up gives position 0.
template <class Entry> struct LookupMatch {
    int position = 0;
    std::optional<Entry> entry;
};
using CatalogMatch = LookupMatch<CatalogEntry>;
CatalogMatch matchCatalogEntry(int productNumber, const std::function<bool()>& stillWanted);

// The first of the member's products with the number.
std::optional<UserSoftwareEntry> findOwnedProduct(int productNumber, const std::function<bool()>& stillWanted);

} // namespace velmora::app
