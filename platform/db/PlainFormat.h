#pragma once

#include "platform/db/TableImage.h"

#include <optional>
#include <string_view>

namespace velmora::platform {

// The plain database file: a 116-byte header, a 72-byte descriptor per field, then the records, all integers
// little-endian, nothing between them and nothing after them.
class PlainFormat {
public:
    static constexpr std::string_view kMagic = "XQDB";
    static constexpr std::uint32_t kVersion = 0x10000;
    static constexpr std::size_t kHeaderSize = 116;
    static constexpr std::size_t kDescriptorSize = 72;

    static constexpr std::uint32_t kTextType = 10;
    static constexpr std::uint32_t kNumberType = 20;
    static constexpr std::uint32_t kBoolType = 30;
    static constexpr std::uint32_t kDateTimeType = 40;

    static Bytes encode(const TableImage& table);
    // The table in a file's bytes; nullopt for anything but a well-formed file of this variant.
    static std::optional<TableImage> decode(std::string_view bytes);
};

} // namespace velmora::platform
