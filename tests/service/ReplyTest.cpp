#include "service/Reply.h"
#include "tests/support/StandInService.h"
#include "tests/support/WindowTest.h"

#include <gtest/gtest.h>

namespace velmora::service {
namespace {

using testing::gbk;

// "à" and "á" in the literals below are the separators' own GBK characters.
TEST(ReplySplitting, SeparatorsAreTheirGbkBytes) {
    EXPECT_EQ(RecordSeparator.bytes(), "\xA8\xA2");
    EXPECT_EQ(FieldSeparator.bytes(), "\xA8\xA4");
    EXPECT_EQ(RecordSeparator, gbk("á"));
    EXPECT_EQ(FieldSeparator, gbk("à"));
}

TEST(ReplySplitting, AdjacentFieldSeparatorsGiveAnEmptyFieldAndLaterPositionsCountFromThere) {
    // There is no record separator here, so this is one record with the fields "1", "2", "" and
    // "name"; pieceAt counts positions from 1.
    const TextList records = splitRecords(gbk("1à2ààname"));
    ASSERT_EQ(records.size(), 1u);
    const TextList fields = splitFields(records[0]);
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(pieceAt(fields, 3), Text());
    EXPECT_EQ(pieceAt(fields, 4), Text("name"));
}

TEST(ReplySplitting, RecordsAndFieldsKeepEveryEmptyPiece) {
    const TextList records = splitRecords(gbk("aàbáácàd"));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(splitFields(records[0]), (TextList{"a", "b"}));
    EXPECT_EQ(records[1], Text());
    EXPECT_EQ(splitFields(records[2]), (TextList{"c", "d"}));
    // A separator at the very end leaves an empty last record, which gives no fields.
    EXPECT_EQ(splitRecords(gbk("aàbá")), (TextList{gbk("aàb"), ""}));
}

TEST(ReplySplitting, RecordByRecordGivesTheFieldsOfTheWholeSplit) {
    for (const Text& reply :
         {gbk("aàbáácàd"), gbk("aàbá"), gbk("á"), Text(), Text(std::string("\x8C\xA8\xA2\xA1")), gbk("1à2ààname")}) {
        std::vector<TextList> oneByOne;
        // The views are turned into owned texts inside the callback, so the comparison later does
        // not depend on how long they stay valid.
        forEachRecordFields(reply, [&oneByOne](const FieldViews& fields) {
            // The entry is added before any field is read, so an empty record still counts: "aàbá"
            // gives {"a", "b"} and then an empty list.
            oneByOne.emplace_back();
            for (std::size_t position = 1; position <= fields.size(); ++position)
                oneByOne.back().push_back(fieldAt(fields, static_cast<int>(position)));
        });
        std::vector<TextList> whole;
        for (const Text& record : splitRecords(reply))
            whole.push_back(splitFields(record));
        EXPECT_EQ(oneByOne, whole) << reply.toUtf8();
    }
}

TEST(ReplySplitting, ALeadingHashGivesAnEmptyFirstField) {
    EXPECT_EQ(splitHashFields(gbk("#10001#普通会员#张三")), (TextList{"", "10001", gbk("普通会员"), gbk("张三")}));
}

TEST(ReplySplitting, AnEmptyBodyGivesNoRecordOfTwoFields) {
    // Empty input gives no record at all, unlike the empty piece between two separators, which is
    // kept as a record.
    EXPECT_TRUE(splitRecords("").empty());
    EXPECT_TRUE(splitHashFields("").empty());
    EXPECT_TRUE(splitFields("").empty());
}

TEST(ReplySplitting, AFieldSeparatorByteInsideAChineseCharacterDoesNotSplit) {
    // 8C A8 is one character and A2 A1 another: the A8 A2 across their boundary is no separator.
    const Text tricky(std::string("\x8C\xA8\xA2\xA1"));
    EXPECT_EQ(splitRecords(tricky).size(), 1u);
}

TEST(ReplyTests, PrefixWholeAndContainsAreMadeOnTheReplyAsReceived) {
    const Text success = gbk("登陆成功");
    const struct {
        Text reply;
        bool startsWith;
        bool equals;
    } cases[] = {
        {gbk("登陆成功"), true, true},
        {gbk("登陆成功，欢迎您：张三"), true, false},
        {gbk("登陆"), false, false},      // shorter than 8 bytes
        {gbk("登陆成"), false, false},    // 6 bytes
        {gbk(" 登陆成功"), false, false}, // no trimming
        {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(replyStartsWith(c.reply, success), c.startsWith) << c.reply.toUtf8();
        EXPECT_EQ(replyEquals(c.reply, success), c.equals) << c.reply.toUtf8();
    }
    // One trailing full stop, or a difference in letter case, is enough to make two replies
    // unequal.
    EXPECT_FALSE(replyEquals(gbk("用户名或密码错误。"), gbk("用户名或密码错误")));
    EXPECT_FALSE(replyEquals("OK", "ok"));
    EXPECT_TRUE(replyContains(gbk("<p>用户积分评定成功！</p>"), gbk("用户积分评定成功")));
    EXPECT_FALSE(replyContains("", gbk("分值不够")));
}

TEST(ReplyTests, FetchReplyTakesTheBodyAsGbkText) {
    testing::StandInService stub;
    const Text reply = fetchReply(stub.serviceAddress() + "/vpx/user_info_ec.asp?typelog=vlid&UserName=10001");
    EXPECT_EQ(reply, gbk("#10001#普通会员#张三"));
    // An error status reaches the caller as an empty text, not as an exception, so it cannot be
    // told from an empty body.
    stub->setFailure(devservice::FailureMode::ServerError);
    EXPECT_EQ(fetchReply(stub.serviceAddress() + "/vpx/online_num.asp"), Text());
}

} // namespace
} // namespace velmora::service
