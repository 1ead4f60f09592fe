#pragma once

#include "app/CatalogRecord.h"
#include "platform/text/Text.h"

#include <optional>
#include <string_view>
#include <vector>

namespace velmora::app {

using platform::Text;

// What the category menus show of a product: its name under its category, carrying its product number.
struct CatalogListing {
    Text productName;
    int productNumber = 0;
    Text category;

    // A record's fields make a listing when there are at least 6 of them.
    static constexpr int kFieldCount = CatalogRecord::kCategory;
    static std::optional<CatalogListing> fromFields(const std::vector<std::string_view>& fields);
};

} // namespace velmora::app
