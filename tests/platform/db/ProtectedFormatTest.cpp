/*
 * Takes keys and sealed bytes through the full round trip: a key comes from a password and a salt,
 * seal turns plain bytes into one byte string, parse splits that into an envelope with its salt
 * and nonce, and open needs the envelope and the matching key. The tests also hold seal to a new
 * nonce for every call that passes none, across a fork as well.
 */
#include "platform/db/ProtectedFormat.h"

#include <gtest/gtest.h>

#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora::platform {
namespace {

TEST(ProtectedFormatTest, AKeyBelongsToItsPasswordAndSaltHoweverOftenItIsAskedFor) {
    ProtectedFormat::Salt other{};
    other[15] = 1;
    const auto first = ProtectedFormat::deriveKey("618094", {});
    ASSERT_TRUE(first);
    // Two salts and two passwords are asked for in turn, so a key kept from the call before would
    // show as a wrong answer on the next line.
    for (int again = 0; again < 3; ++again) {
        EXPECT_EQ(ProtectedFormat::deriveKey("618094", {})->bytes, first->bytes);
        EXPECT_NE(ProtectedFormat::deriveKey("618094", other)->bytes, first->bytes);
        EXPECT_NE(ProtectedFormat::deriveKey("618095", {})->bytes, first->bytes);
        EXPECT_EQ(ProtectedFormat::deriveKey("618094", other)->salt, other);
    }
    // A fresh key opens what it sealed, and only that key does.
    const auto fresh = ProtectedFormat::newKey("618094");
    ASSERT_TRUE(fresh);
    const auto sealed = ProtectedFormat::seal("记录", *fresh);
    ASSERT_TRUE(sealed);
    const auto envelope = ProtectedFormat::parse(*sealed);
    ASSERT_TRUE(envelope);
    // The salt travels in the envelope, so the password and the sealed bytes are enough to derive
    // the key again.
    EXPECT_EQ(ProtectedFormat::open(*envelope, *ProtectedFormat::deriveKey("618094", envelope->salt)), Bytes("记录"));
    EXPECT_FALSE(ProtectedFormat::open(*envelope, *ProtectedFormat::deriveKey("618095", envelope->salt)));
}

TEST(ProtectedFormatTest, SealsInTurnUnderTwoKeysEachOpenAndOneNonceSealsAlike) {
    const auto first = ProtectedFormat::newKey("618094");
    const auto second = ProtectedFormat::newKey("618094");
    ASSERT_TRUE(first && second);
    const ProtectedFormat::Nonce nonce{1, 2, 3};
    const auto once = ProtectedFormat::seal("记录一", *first, nonce);
    ASSERT_TRUE(once);
    // Changes key twice and then repeats one, so anything left over from the previous key would
    // make open fail.
    for (const auto* key : {first.operator->(), second.operator->(), first.operator->(), first.operator->()})
        for (const char* plain : {"记录一", "", "记录二"}) {
            const auto sealed = ProtectedFormat::seal(plain, *key);
            ASSERT_TRUE(sealed);
            const auto envelope = ProtectedFormat::parse(*sealed);
            ASSERT_TRUE(envelope);
            EXPECT_EQ(ProtectedFormat::open(*envelope, *key), Bytes(plain));
        }
    // Twelve other seals lie between the two, and a given nonce still yields the same bytes.
    EXPECT_EQ(ProtectedFormat::seal("记录一", *first, nonce), once);
}

// A failed seal or parse answers the all-zero nonce; a set takes that once, so a second failure
// shows as a repeat.
ProtectedFormat::Nonce nonceOf(const std::optional<Bytes>& sealed) {
    const auto envelope = sealed ? ProtectedFormat::parse(*sealed) : std::nullopt;
    return envelope ? envelope->nonce : ProtectedFormat::Nonce{};
}

TEST(ProtectedFormatTest, NoNonceIsUsedTwiceNotEvenByAForkedChild) {
    const auto key = ProtectedFormat::newKey("618094");
    ASSERT_TRUE(key);
    std::set<ProtectedFormat::Nonce> nonces;
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(nonces.insert(nonceOf(ProtectedFormat::seal("记录", *key))).second) << i;

    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // Leaves by _exit so that the child does not run on into the remaining tests.
    if (child == 0) {
        const ProtectedFormat::Nonce nonce = nonceOf(ProtectedFormat::seal("记录", *key));
        ::_exit(::write(pipe[1], nonce.data(), nonce.size()) == static_cast<ssize_t>(nonce.size()) ? 0 : 1);
    }
    ProtectedFormat::Nonce childs{};
    EXPECT_EQ(::read(pipe[0], childs.data(), childs.size()), static_cast<ssize_t>(childs.size()));
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipe[0]);
    ::close(pipe[1]);
    EXPECT_TRUE(nonces.insert(childs).second);
    // Generator state copied by the fork would give parent and child the same next nonce, and this
    // insert would fail.
    EXPECT_TRUE(nonces.insert(nonceOf(ProtectedFormat::seal("记录", *key))).second);
}

} // namespace
} // namespace velmora::platform
