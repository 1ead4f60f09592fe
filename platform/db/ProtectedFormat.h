#pragma once

#include "platform/text/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora::platform {

// The password-protected database file: the plain file's bytes sealed with AES-256-GCM under a key derived from
// the password with PBKDF2-HMAC-SHA256. The password is built into the program, so this keeps the records from
// casual reading and tells a damaged or truncated file; it is no defence against a determined attacker.
//
//   0   4  magic "XQDE"
//   4   4  u32 layout version, 1
//   8   4  u32 PBKDF2 iterations
//  12  16  salt
//  28  12  nonce
//  40   4  u32 length n of the plain file
//  44   n  the plain file, enciphered
//  44+n 16 authentication tag over the first 44 bytes and the enciphered bytes
class ProtectedFormat {
public:
    static constexpr std::string_view kMagic = "XQDE";
    static constexpr std::uint32_t kVersion = 1;
    // The password is built into the program, so more iterations would buy nothing; these keep an open quick.
    static constexpr std::uint32_t kIterations = 10000;
    static constexpr std::size_t kSaltSize = 16;
    static constexpr std::size_t kNonceSize = 12;
    static constexpr std::size_t kTagSize = 16;
    static constexpr std::size_t kHeaderSize = 44;

    using Salt = std::array<unsigned char, kSaltSize>;
    using Nonce = std::array<unsigned char, kNonceSize>;

    // A key with the salt it was derived with, which every file sealed with it carries.
    struct Key {
        Salt salt{};
        std::array<unsigned char, 32> bytes{};
    };

    // The parts of a sealed file, viewing into its bytes.
    struct Envelope {
        std::string_view header;
        Salt salt{};
        Nonce nonce{};
        std::string_view cipherText;
        std::string_view tag;
    };

    // The parts of a file of this variant; nullopt when the magic, version, iterations or length are not ours.
    static std::optional<Envelope> parse(std::string_view file);
    static std::optional<Key> deriveKey(const Text& password, const Salt& salt);
    // A key under a fresh random salt.
    static std::optional<Key> newKey(const Text& password);

    // The plain file inside; nullopt when the key is wrong or any byte was changed.
    static std::optional<Bytes> open(const Envelope& envelope, const Key& key);
    // Seals under a fresh random nonce, or under the nonce given.
    static std::optional<Bytes> seal(std::string_view plain, const Key& key);
    static std::optional<Bytes> seal(std::string_view plain, const Key& key, const Nonce& nonce);
};

} // namespace velmora::platform
