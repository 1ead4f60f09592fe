/*
 * Opens libcrypto at run time and gathers the addresses of its functions into one table, handed
 * out by cryptoLibrary. The table is all or nothing: one absent function makes the whole of it
 * unavailable, so callers test one pointer and not each member.
 */
#include "platform/net/CryptoLibrary.h"

#include "platform/net/LoadedLibrary.h"

#include <optional>

namespace velmora::platform {
namespace {

std::optional<CryptoLibrary> loadCrypto() {
    // RTLD_NOW binds the library's symbols here, so one that cannot be bound fails the load and
    // not a later call.
    void* library = dlopen("libcrypto.so.3", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    CryptoLibrary crypto;
    if (!resolveFunction(library, "EVP_Digest", crypto.digest) || !resolveFunction(library, "EVP_md5", crypto.md5) ||
        !resolveFunction(library, "EVP_sha256", crypto.sha256) ||
        !resolveFunction(library, "PKCS5_PBKDF2_HMAC", crypto.pbkdf2Hmac) ||
        !resolveFunction(library, "RAND_bytes", crypto.randomBytes) ||
        !resolveFunction(library, "EVP_aes_256_gcm", crypto.aes256Gcm) ||
        !resolveFunction(library, "EVP_CIPHER_CTX_new", crypto.newCipherContext) ||
        !resolveFunction(library, "EVP_CIPHER_CTX_free", crypto.freeCipherContext) ||
        !resolveFunction(library, "EVP_CIPHER_CTX_ctrl", crypto.cipherControl) ||
        !resolveFunction(library, "EVP_EncryptInit_ex", crypto.encryptInit) ||
        !resolveFunction(library, "EVP_EncryptUpdate", crypto.encryptUpdate) ||
        !resolveFunction(library, "EVP_EncryptFinal_ex", crypto.encryptFinal) ||
        !resolveFunction(library, "EVP_DecryptInit_ex", crypto.decryptInit) ||
        !resolveFunction(library, "EVP_DecryptUpdate", crypto.decryptUpdate) ||
        !resolveFunction(library, "EVP_DecryptFinal_ex", crypto.decryptFinal))
        return std::nullopt;
    // The handle stays open for good: the pointers in the table hold only while the library is
    // loaded.
    return crypto;
}

} // namespace

const CryptoLibrary* cryptoLibrary() {
    // Threads that ask during the load wait for it. A failed load is kept as well, so it is not
    // tried again.
    static const std::optional<CryptoLibrary> crypto = loadCrypto();
    return crypto ? &*crypto : nullptr;
}

} // namespace velmora::platform
