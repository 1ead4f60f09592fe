/*
 * Hashes bytes with MD5 through the loaded libcrypto and spells the result in hex; a missing
 * library or a failed digest gives an empty text.
 */
#include "platform/net/Digest.h"

#include "platform/net/CryptoLibrary.h"

namespace velmora::platform {

Text hexDigest(const Bytes& bytes) {
    const CryptoLibrary* crypto = cryptoLibrary();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!crypto || crypto->digest(bytes.data(), bytes.size(), digest, &length, crypto->md5(), nullptr) != 1)
        return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    // MD5 sets length to 16, hence 32 digits; the high half goes first, so 0xA7 becomes "a7".
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0F];
    }
    return Text(std::move(hex));
}

} // namespace velmora::platform
