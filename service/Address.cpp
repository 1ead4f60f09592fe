#include "service/Address.h"

namespace velmora::service {
namespace {

bool unreserved(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

} // namespace

Text percentEncode(const Text& value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(value.size() * 3);
    for (const char c : value.bytes()) {
        const auto byte = static_cast<unsigned char>(c);
        if (unreserved(byte)) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return Text(std::move(encoded));
}

Text buildAddress(const Text& base, const Text& page, const std::vector<QueryPair>& pairs) {
    Text address = base + page;
    const char* joiner = "?";
    for (const QueryPair& pair : pairs) {
        address += Text(joiner) + pair.key + "=" + percentEncode(pair.value);
        joiner = "&";
    }
    return address;
}

} // namespace velmora::service
