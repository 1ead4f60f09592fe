#include "service/Address.h"
#include "service/PasswordDigest.h"
#include "service/Reply.h"
#include "tests/support/StandInService.h"
#include "tests/support/WindowTest.h"

#include <gtest/gtest.h>

namespace velmora::service {
namespace {

using testing::gbk;
using testing::StandInService;

TEST(BuildAddress, JoinsBasePageAndPairsInTheGivenOrder) {
    EXPECT_EQ(buildAddress("http://h", "/vpx/list_soft.asp"), Text("http://h/vpx/list_soft.asp"));
    EXPECT_EQ(buildAddress("http://h", "/vpx/User.asp", {{"type", "vlid"}, {"UserName", "u1"}, {"Submit", "OK"}}),
              Text("http://h/vpx/User.asp?type=vlid&UserName=u1&Submit=OK"));
    // An empty value keeps its name and equals sign; the pair is not dropped.
    EXPECT_EQ(buildAddress("http://h", "/p", {{"a", ""}, {"b", "0"}}), Text("http://h/p?a=&b=0"));
}

TEST(BuildAddress, PercentEncodesEveryValueByteButTheUnreservedOnes) {
    const struct {
        Text value;
        const char* encoded;
    } cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},  {"a&b=c#d+e f", "a%26b%3Dc%23d%2Be%20f"},
        {"50%/?", "50%25%2F%3F"},      {gbk("张三"), "%D5%C5%C8%FD"},
        {gbk("退出"), "%CD%CB%B3%F6"},
    };
    // The encoder works on the GBK bytes: 张 is D5 C5 and gives %D5%C5, where UTF-8 would give
    // three escapes.
    for (const auto& c : cases)
        EXPECT_EQ(buildAddress("http://h", "/p", {{"v", c.value}}), Text("http://h/p?v=") + Text(c.encoded))
            << c.value.toUtf8();
}

TEST(BuildAddress, ALoginWithAwkwardNameAndPaddedPasswordReachesTheServiceAsTyped) {
    auto data = StandInService::repoData();
    // The copy keeps the first member's remaining fields, so only name, password and digest need
    // replacing.
    auto member = data.members.front();
    member.name = "a&b =张三#";
    member.password = "secret";
    member.passwordDigest = "ec375d6b66af902d"; // characters 9 to 24 of MD5("secret")
    data.members.push_back(member);
    StandInService stub(std::move(data));

    const Text name = gbk("a&b =张三#");
    const Text reply = fetchReply(buildAddress(
        stub.serviceAddress(), "/vpx/User.asp",
        {{"type", "name"}, {"UserName", name}, {"Password", service::hashPassword16("  secret  ")}, {"Submit", "OK"}}));

    const auto logins = stub.requestsFor("/vpx/User.asp");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].keys(), (std::vector<std::string>{"type", "UserName", "Password", "Submit"}));
    EXPECT_EQ(logins[0].value("type"), "name");
    EXPECT_EQ(logins[0].value("UserName"), "a&b =张三#");
    // value() is compared with UTF-8 literals, whereas rawValue must hold the very GBK bytes that
    // were encoded.
    EXPECT_EQ(logins[0].query[1].rawValue, name.bytes());
    // Equals the digest of the unpadded "secret", because the spaces are trimmed before hashing.
    EXPECT_EQ(logins[0].value("Password"), "ec375d6b66af902d");
    EXPECT_EQ(logins[0].value("Submit"), "OK");
    EXPECT_TRUE(replyStartsWith(reply, gbk("登陆成功"))) << reply.toUtf8();
}

} // namespace
} // namespace velmora::service
