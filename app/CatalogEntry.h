#pragma once

#include "app/CatalogRecord.h"
#include "platform/text/Text.h"

#include <optional>
#include <string_view>
#include <vector>

namespace velmora::app {

using platform::Text;

// One product of the service's catalogue. Texts are the reply's fields as they stand; integers are the fields read
// as numbers and truncated toward zero.
struct CatalogEntry {
    int entryId = 0;
    Text productName;
    int productNumber = 0;
    Text category;
    Text description;
    Text picturePath;
    Text price;
    Text downloadUrl;
    Text programFile;
    Text programArgs;
    Text productTime;

    // A record's fields make an entry when there are at least 22 of them.
    static constexpr int kFieldCount = CatalogRecord::kProductTime;
    static std::optional<CatalogEntry> fromFields(const std::vector<std::string_view>& fields);
};

} // namespace velmora::app
