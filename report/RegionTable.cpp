#include "report/RegionTable.h"

#include "platform/db/Database.h"

#include <algorithm>
#include <vector>

namespace velmora::report {

namespace generated {
extern const unsigned char kRegionTableImage[];
extern const std::size_t kRegionTableImageSize;
} // namespace generated

const Bytes& regionTableImage() {
    static const Bytes image(reinterpret_cast<const char*>(generated::kRegionTableImage),
                             generated::kRegionTableImageSize);
    return image;
}

Text queryDistinctFieldValues(const Text& path, const Text& password, const Text& field) {
    // The list starts with the empty text, so the result begins with "," and an empty value adds nothing.
    std::vector<Text> values{Text()};
    if (platform::dbOpen(path, {}, password)) {
        platform::dbFirst();
        const int count = platform::dbRecordCount();
        for (int i = 0; i < count; ++i) {
            const Text value = platform::fieldText(platform::dbField(field));
            if (std::find(values.begin(), values.end(), value) == values.end())
                values.push_back(value);
            platform::dbNext();
        }
    }
    Text result;
    for (const Text& value : values)
        result += value + ",";
    return result;
}

} // namespace velmora::report
