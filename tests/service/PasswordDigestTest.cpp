/*
 * Checks the sixteen-character password digest against fixed values for plain, padded and Chinese
 * input.
 */
#include "service/PasswordDigest.h"
#include "tests/support/WindowTest.h"

#include <gtest/gtest.h>

namespace velmora::service {
namespace {

using testing::gbk;

TEST(PasswordDigest, PasswordDigestIsCharacters9To24OfTheTrimmedGbkPassword) {
    // MD5 of "abc" is 900150983cd24fb0d6963f7d28e17f72; without eight characters at either end,
    // 3cd24fb0d6963f7d remains.
    const struct {
        Text password;
        const char* digest;
    } cases[] = {
        {"abc", "3cd24fb0d6963f7d"},
        {" \tabc\r\n", "3cd24fb0d6963f7d"},
        {gbk("\u3000abc\u3000"), "3cd24fb0d6963f7d"},
        {gbk("密码"), "f0c964c5f6242486"}, // MD5 of C3 DC C2 EB
        {"secret", "ec375d6b66af902d"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hashPassword16(c.password), Text(c.digest)) << c.password.toUtf8();
}

} // namespace
} // namespace velmora::service
