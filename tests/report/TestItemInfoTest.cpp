/*
 * Pins how a reply text becomes item info: fields are joined by "à", records by "á", and the last
 * record with at least fifteen fields supplies the result. The cases are written in UTF-8 and pass
 * through gbk() before the reader sees them. A second test checks that the not-found reply is
 * recognised only when it matches in full.
 */
#include "report/TestItemInfo.h"
#include "tests/support/WindowTest.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::report {
namespace {

using testing::gbk;

// A record of `count` fields whose field n is `prefix` and n, in the reply's UTF-8 spelling ("à" between fields).
std::string record(int count, const std::string& prefix = "f") {
    std::string fields;
    // No separator follows the last field, so record(2) is "f1àf2"; a case that appends "à"
    // therefore adds one empty field.
    for (int n = 1; n <= count; ++n)
        fields += (n > 1 ? "à" : "") + prefix + std::to_string(n);
    return fields;
}

TEST(TestItemInfoReading, TheLastRecordOfFifteenFieldsOrMoreGivesFieldsTwoThreeAndFifteen) {
    const TestItemInfo fromFifteen{"f2", "f3", "f15"};
    const struct {
        const char* name;
        std::string reply;
        std::optional<TestItemInfo> expected;
    } cases[] = {
        {"exactly fifteen fields", record(15), fromFifteen},
        {"fourteen fields fill nothing", record(14), std::nullopt},
        {"fields beyond fifteen are not read", record(18), fromFifteen},
        {"the later record wins", record(16, "早") + "á" + record(15), fromFifteen},
        {"a short record after it is skipped", record(15) + "á" + record(14), fromFifteen},
        {"an empty fifteenth field counts", record(14) + "à", TestItemInfo{"f2", "f3", ""}},
        {"an empty reply", "", std::nullopt},
        {"the not-found text is no record", "项目资料查询失败", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto info = readTestItemInfo(gbk(c.reply.c_str()));
        // Has to leave the test on a mismatch, since the comparisons below would otherwise
        // dereference an empty optional.
        ASSERT_EQ(info.has_value(), c.expected.has_value());
        if (!info)
            continue;
        EXPECT_EQ(info->userName, c.expected->userName);
        EXPECT_EQ(info->itemName, c.expected->itemName);
        EXPECT_EQ(info->itemVersion, c.expected->itemVersion);
    }
}

TEST(TestItemInfoReading, OnlyTheWholeNotFoundTextMeansNoSuchProject) {
    EXPECT_TRUE(isUnknownItemReply(gbk("项目资料查询失败")));
    for (const char* other : {"项目资料查询失败。", " 项目资料查询失败", "错误：项目资料查询失败", ""})
        EXPECT_FALSE(isUnknownItemReply(gbk(other))) << other;
}

} // namespace
} // namespace velmora::report
