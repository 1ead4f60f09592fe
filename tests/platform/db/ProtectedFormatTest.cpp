#include "platform/db/ProtectedFormat.h"

#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

TEST(ProtectedFormatTest, AKeyBelongsToItsPasswordAndSaltHoweverOftenItIsAskedFor) {
    ProtectedFormat::Salt other{};
    other[15] = 1;
    const auto first = ProtectedFormat::deriveKey("618094", {});
    ASSERT_TRUE(first);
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
    EXPECT_EQ(ProtectedFormat::open(*envelope, *ProtectedFormat::deriveKey("618094", envelope->salt)), Bytes("记录"));
    EXPECT_FALSE(ProtectedFormat::open(*envelope, *ProtectedFormat::deriveKey("618095", envelope->salt)));
}

} // namespace
} // namespace velmora::platform
