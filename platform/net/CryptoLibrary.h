#pragma once

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace velmora::platform {

// The parts of libcrypto the program uses: digests, the record file's key derivation and cipher, random bytes.
struct CryptoLibrary {
    decltype(&EVP_Digest) digest = nullptr;
    decltype(&EVP_md5) md5 = nullptr;
    decltype(&EVP_sha256) sha256 = nullptr;
    decltype(&PKCS5_PBKDF2_HMAC) pbkdf2Hmac = nullptr;
    decltype(&RAND_bytes) randomBytes = nullptr;
    decltype(&EVP_aes_256_gcm) aes256Gcm = nullptr;
    decltype(&EVP_CIPHER_CTX_new) newCipherContext = nullptr;
    decltype(&EVP_CIPHER_CTX_free) freeCipherContext = nullptr;
    decltype(&EVP_CIPHER_CTX_ctrl) cipherControl = nullptr;
    decltype(&EVP_EncryptInit_ex) encryptInit = nullptr;
    decltype(&EVP_EncryptUpdate) encryptUpdate = nullptr;
    decltype(&EVP_EncryptFinal_ex) encryptFinal = nullptr;
    decltype(&EVP_DecryptInit_ex) decryptInit = nullptr;
    decltype(&EVP_DecryptUpdate) decryptUpdate = nullptr;
    decltype(&EVP_DecryptFinal_ex) decryptFinal = nullptr;
};

// libcrypto, loaded by the first thread that asks rather than at the start: at the start that is the thread that
// derives the record file's key ahead, so the loading does not hold up the first window. nullptr when it cannot be
// loaded; the digest, the key or the cipher then fails.
const CryptoLibrary* cryptoLibrary();

} // namespace velmora::platform
