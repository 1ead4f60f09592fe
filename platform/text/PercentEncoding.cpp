/*
 * Percent-encodes a text byte by byte, with the caller's predicate choosing which bytes stay as
 * they are.
 */
#include "platform/text/PercentEncoding.h"

namespace velmora::platform {

Text percentEncode(const Text& text, KeptByte kept) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    // The worst case, where each byte becomes three.
    encoded.reserve(text.size() * 3);
    for (const char c : text.bytes()) {
        // Where char is signed, 0xD6 would be negative and index outside kHex; as unsigned it
        // gives "%D6".
        const auto byte = static_cast<unsigned char>(c);
        if (kept(byte)) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return Text(std::move(encoded));
}

bool isUnreservedByte(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

} // namespace velmora::platform
