/*
 * Seals the bytes of a plain database file under a password and opens them again, using a crypto
 * library reached through cryptoLibrary(). To read, a file is parsed into an envelope, a key is
 * derived from the password and the envelope's salt, and the two are opened together. To write, a
 * key new or derived earlier seals the bytes under a nonce, and its salt goes into the header.
 * Derived keys are shared by the whole process behind a mutex, while drawn nonces and the keyed
 * cipher context belong to one thread. Failures come back as nullopt, with no partial output.
 */
#include "platform/db/ProtectedFormat.h"

#include "platform/db/ByteOrder.h"
#include "platform/net/CryptoLibrary.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include <unistd.h>

namespace velmora::platform {
namespace {

// Header offsets. Each follows from the size of the part before it: the 16-byte salt at 12 ends at
// 28, the 12-byte nonce ends at 40, and the 4-byte length ends at 44.
constexpr std::size_t kVersionAt = 4;
constexpr std::size_t kIterationsAt = 8;
constexpr std::size_t kSaltAt = 12;
constexpr std::size_t kNonceAt = 28;
constexpr std::size_t kLengthAt = 40;

// Deleter for a context. It carries the library pointer because freeing goes through that object,
// which therefore has to outlive every context made from it.
class FreeCipherContext {
public:
    explicit FreeCipherContext(const CryptoLibrary& crypto)
        : m_crypto(&crypto) {}
    void operator()(EVP_CIPHER_CTX* context) const { m_crypto->freeCipherContext(context); }

private:
    const CryptoLibrary* m_crypto;
};

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, FreeCipherContext>;

// The result may hold null when the library could not make a context, so callers test it before
// use.
CipherContext newContext(const CryptoLibrary& crypto) {
    return CipherContext(crypto.newCipherContext(), FreeCipherContext(crypto));
}

unsigned char* bytePointer(Bytes& bytes, std::size_t at) {
    return reinterpret_cast<unsigned char*>(bytes.data() + at);
}

const unsigned char* bytePointer(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

// A random nonce, never handed out twice. The random generator's fixed cost per call is more than a record file's
// seal: each thread draws nonces for several seals at once, and a forked child draws its own rather than repeat its
// parent's.
std::optional<ProtectedFormat::Nonce> freshNonce(const CryptoLibrary& crypto) {
    // One draw fetches 32 * 12 = 384 bytes, enough for 32 seals on this thread.
    constexpr std::size_t kDrawn = 32;
    constexpr std::size_t kSize = ProtectedFormat::kNonceSize;
    thread_local std::array<unsigned char, kDrawn * kSize> drawn{};
    // Starting at kDrawn marks the buffer as used up, so the first call on a thread draws before
    // it hands anything out.
    thread_local std::size_t used = kDrawn;
    thread_local pid_t drawnBy = 0;
    const pid_t process = ::getpid();
    // A forked child inherits the parent's buffer and position; comparing process ids makes it
    // draw anew instead of handing out the same nonces.
    if (used == kDrawn || drawnBy != process) {
        if (crypto.randomBytes(drawn.data(), static_cast<int>(drawn.size())) != 1)
            return std::nullopt;
        // Both values change only after a successful draw, so a failed one is tried again at the
        // next call.
        used = 0;
        drawnBy = process;
    }
    ProtectedFormat::Nonce nonce;
    std::copy_n(drawn.begin() + static_cast<std::ptrdiff_t>(used * kSize), kSize, nonce.begin());
    // The slot is cleared once copied, so a nonce that was handed out does not linger in the
    // buffer.
    std::fill_n(drawn.begin() + static_cast<std::ptrdiff_t>(used * kSize), kSize, 0);
    ++used;
    return nonce;
}

// Setting a cipher up for a key costs more than sealing a record file with it: each thread keeps its last key's
// context and gives it only the next nonce. A context whose seal failed is not used again.
class SealingContext {
public:
    explicit SealingContext(const CryptoLibrary& crypto)
        : m_context(nullptr, FreeCipherContext(crypto)) {}

    // Returns a context that this object still owns; the pointer is good until the next change of
    // key or forget(). Null means that the setup failed.
    EVP_CIPHER_CTX* keyedWith(const CryptoLibrary& crypto, const ProtectedFormat::Key& key) {
        if (m_context && m_key == key.bytes)
            return m_context.get();
        m_context = newContext(crypto);
        // The steps depend on their order: cipher first, then the nonce length, then the key. The
        // nonce stays unset here because each seal supplies its own.
        if (!m_context || crypto.encryptInit(m_context.get(), crypto.aes256Gcm(), nullptr, nullptr, nullptr) != 1 ||
            crypto.cipherControl(m_context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(ProtectedFormat::kNonceSize),
                                 nullptr) != 1 ||
            crypto.encryptInit(m_context.get(), nullptr, nullptr, key.bytes.data(), nullptr) != 1) {
            // Dropping the half-prepared context makes the next call start over, even for the same
            // key.
            m_context.reset();
            return nullptr;
        }
        m_key = key.bytes;
        return m_context.get();
    }

    void forget() { m_context.reset(); }

private:
    CipherContext m_context;
    std::array<unsigned char, 32> m_key{};
};

} // namespace

// The envelope's header, cipher text and tag are views, so the file's bytes must outlive it; salt
// and nonce are copies.
std::optional<ProtectedFormat::Envelope> ProtectedFormat::parse(std::string_view file) {
    // The smallest accepted file has 44 + 16 = 60 bytes. Testing that first keeps the header reads
    // in range and the subtraction for the length from wrapping.
    if (file.size() < kHeaderSize + kTagSize || file.substr(0, kMagic.size()) != kMagic ||
        byteorder::readU32(file, kVersionAt) != kVersion || byteorder::readU32(file, kIterationsAt) != kIterations ||
        byteorder::readU32(file, kLengthAt) != file.size() - kHeaderSize - kTagSize)
        return std::nullopt;
    Envelope envelope;
    envelope.header = file.substr(0, kHeaderSize);
    std::copy_n(file.begin() + kSaltAt, kSaltSize, envelope.salt.begin());
    std::copy_n(file.begin() + kNonceAt, kNonceSize, envelope.nonce.begin());
    envelope.cipherText = file.substr(kHeaderSize, file.size() - kHeaderSize - kTagSize);
    // The tag is the last 16 bytes. For 100 plain bytes the file has 160, with the cipher text at
    // 44 and the tag at 144.
    envelope.tag = file.substr(file.size() - kTagSize);
    return envelope;
}

std::optional<ProtectedFormat::Key> ProtectedFormat::deriveKey(const Text& password, const Salt& salt) {
    // A derivation is meant to be slow, and a file keeps its salt from one write to the next: each password and salt
    // is derived once per process. Few files are opened, but a cache that fills up starts afresh.
    static std::mutex mutex;
    static std::map<std::pair<std::string, Salt>, Key> derived;
    constexpr std::size_t kKeptKeys = 32;
    // Held during the derivation too: threads that ask for the same pair at once derive it once,
    // but requests for other pairs wait as well.
    std::lock_guard lock(mutex);
    auto known = derived.find({password.bytes(), salt});
    if (known != derived.end())
        return known->second;

    const CryptoLibrary* crypto = cryptoLibrary();
    Key key;
    key.salt = salt;
    // The library takes the password length as an int, so a longer one is refused before the cast.
    // A failure is not stored, and a later call tries again.
    if (!crypto || password.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        crypto->pbkdf2Hmac(password.data(), static_cast<int>(password.size()), salt.data(),
                           static_cast<int>(salt.size()), static_cast<int>(kIterations), crypto->sha256(),
                           static_cast<int>(key.bytes.size()), key.bytes.data()) != 1)
        return std::nullopt;
    // The map is emptied just before the 33rd pair goes in, which leaves that one alone. Callers
    // hold copies of their keys, so clearing takes nothing from them.
    if (derived.size() >= kKeptKeys)
        derived.clear();
    derived.emplace(std::pair{password.bytes(), salt}, key);
    return key;
}

// A fresh salt will practically always miss the cache, so each call pays for a full derivation.
// Keep the key for repeated writes; opening the file later in this process then finds it cached.
std::optional<ProtectedFormat::Key> ProtectedFormat::newKey(const Text& password) {
    const CryptoLibrary* crypto = cryptoLibrary();
    Salt salt;
    if (!crypto || crypto->randomBytes(salt.data(), static_cast<int>(salt.size())) != 1)
        return std::nullopt;
    return deriveKey(password, salt);
}

std::optional<Bytes> ProtectedFormat::open(const Envelope& envelope, const Key& key) {
    const CryptoLibrary* crypto = cryptoLibrary();
    // A key derived with another salt cannot fit this file, so it is turned away before any
    // deciphering.
    if (!crypto || envelope.salt != key.salt || envelope.tag.size() != kTagSize ||
        envelope.cipherText.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return std::nullopt;
    CipherContext context = newContext(*crypto);
    Bytes plain(envelope.cipherText.size(), '\0');
    int length = 0;
    // Passing the header with a null output authenticates it without deciphering anything. It has
    // to come before the cipher text, and a changed salt, nonce or length then fails the tag
    // check.
    if (!context || crypto->decryptInit(context.get(), crypto->aes256Gcm(), nullptr, nullptr, nullptr) != 1 ||
        crypto->cipherControl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) != 1 ||
        crypto->decryptInit(context.get(), nullptr, nullptr, key.bytes.data(), envelope.nonce.data()) != 1 ||
        crypto->decryptUpdate(context.get(), nullptr, &length, bytePointer(envelope.header),
                              static_cast<int>(envelope.header.size())) != 1)
        return std::nullopt;
    // An empty plain file skips this step; its header and tag are still checked below.
    if (!envelope.cipherText.empty() &&
        crypto->decryptUpdate(context.get(), bytePointer(plain, 0), &length, bytePointer(envelope.cipherText),
                              static_cast<int>(envelope.cipherText.size())) != 1)
        return std::nullopt;
    // OpenSSL takes the expected tag through a non-const pointer; it only reads it.
    Bytes tag(envelope.tag);
    int finalLength = 0;
    // The expected tag must be set before the final call, which does the comparison. Until that
    // succeeds the deciphered bytes are unverified, so they are returned only afterwards. In this
    // mode the final call writes no further bytes.
    if (crypto->cipherControl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag.data()) != 1 ||
        crypto->decryptFinal(context.get(), bytePointer(plain, 0) + plain.size(), &finalLength) != 1)
        return std::nullopt;
    return plain;
}

std::optional<Bytes> ProtectedFormat::seal(std::string_view plain, const Key& key) {
    const CryptoLibrary* crypto = cryptoLibrary();
    const std::optional<Nonce> nonce = crypto ? freshNonce(*crypto) : std::nullopt;
    if (!nonce)
        return std::nullopt;
    return seal(plain, key, *nonce);
}

// The nonce must not have been used with this key before, since GCM loses its protection when one
// repeats. The overload without a nonce draws one for each seal.
std::optional<Bytes> ProtectedFormat::seal(std::string_view plain, const Key& key, const Nonce& nonce) {
    const CryptoLibrary* crypto = cryptoLibrary();
    // Leaves room for the 60 extra bytes, so the whole file's size still fits an int.
    if (!crypto || plain.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) - kHeaderSize - kTagSize)
        return std::nullopt;
    Bytes file(kHeaderSize + plain.size() + kTagSize, '\0');
    file.replace(0, kMagic.size(), kMagic);
    byteorder::writeU32(file, kVersionAt, kVersion);
    byteorder::writeU32(file, kIterationsAt, kIterations);
    std::copy(key.salt.begin(), key.salt.end(), file.begin() + kSaltAt);
    std::copy(nonce.begin(), nonce.end(), file.begin() + kNonceAt);
    // The header has to be complete before enciphering starts, because its 44 bytes are covered by
    // the tag.
    byteorder::writeU32(file, kLengthAt, static_cast<std::uint32_t>(plain.size()));

    // Made once per thread and kept between calls, so a run of seals with one key sets the cipher
    // up once.
    thread_local SealingContext sealing(*crypto);
    EVP_CIPHER_CTX* context = sealing.keyedWith(*crypto, key);
    const int headerLength = static_cast<int>(kHeaderSize);
    int length = 0;
    int finalLength = 0;
    // The first call sets just the nonce and keeps the key already in the context. Then come the
    // header, the plain bytes if there are any, the final step, and last the tag, which exists
    // only after that step. The cipher text is as long as the plain text, so the tag lands right
    // behind it.
    const bool sealed =
        context && crypto->encryptInit(context, nullptr, nullptr, nullptr, nonce.data()) == 1 &&
        crypto->encryptUpdate(context, nullptr, &length, bytePointer(file, 0), headerLength) == 1 &&
        (plain.empty() || crypto->encryptUpdate(context, bytePointer(file, kHeaderSize), &length, bytePointer(plain),
                                                static_cast<int>(plain.size())) == 1) &&
        crypto->encryptFinal(context, bytePointer(file, kHeaderSize + plain.size()), &finalLength) == 1 &&
        crypto->cipherControl(context, EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                              bytePointer(file, kHeaderSize + plain.size())) == 1;
    if (!sealed) {
        sealing.forget();
        return std::nullopt;
    }
    return file;
}

} // namespace velmora::platform
