#include "platform/net/Http.h"
#include "platform/text/TextOps.h"
#include "service/Address.h"
#include "service/PasswordDigest.h"
#include "service/Reply.h"
#include "tests/support/StandInService.h"
#include "tests/support/WindowTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <set>

namespace velmora::devservice {
namespace {

using namespace std::chrono_literals;
using platform::Text;
using platform::TextList;
using service::buildAddress;
using service::fetchReply;
using service::replyContains;
using service::replyEquals;
using service::replyStartsWith;
using service::splitFields;
using service::splitHashFields;
using service::splitRecords;
using testing::gbk;
using testing::StandInService;

// Service data is held in UTF-8; this turns one of its values into the client's text type, for use
// as a query value or for comparison with a reply field.
Text u(const std::string& utf8) {
    return Text::fromUtf8(utf8);
}

// GoogleTest builds a new fixture for each test, so the log, failure switches, coins and members
// start afresh every time.
class DevServiceTest : public ::testing::Test {
protected:
    // The timeouts outlive the fixture. Without this reset the 300 ms limit set in the switches
    // test would also apply to whatever test runs next in the process.
    void TearDown() override { platform::setHttpTimeouts({}); }
    // Goes through buildAddress, so the values are encoded as the client encodes them. Tests that
    // need an exact query string call httpGet with a finished address instead.
    Text get(const char* page, const std::vector<service::QueryPair>& pairs = {}) const {
        return fetchReply(buildAddress(stub.serviceAddress(), page, pairs));
    }
    // Sends the digest and not the password, because the service compares the Password value with
    // the member's stored digest as a plain string. There must be no "state" key here: its mere
    // presence makes the page treat the request as a logout.
    Text login(const char* type, const Text& name, const Text& password) const {
        return get(
            "/vpx/User.asp",
            {{"type", type}, {"UserName", name}, {"Password", service::hashPassword16(password)}, {"Submit", "OK"}});
    }

    // Address helpers are reached with a dot and the running service itself with the arrow, as in
    // stub->requests().
    StandInService stub;
};

// Guards the data that the other tests rely on, so that an edit to it fails here with a clear
// cause.
TEST(StandInData, HoldsWhatTheClientNeeds) {
    const ServiceData data = StandInService::repoData();
    EXPECT_GE(data.products.size(), 30u);
    std::set<std::string> categories;
    bool cheap = false;
    bool dear = false;
    for (const auto& product : data.products) {
        categories.insert(product.category);
        const double price = std::strtod(product.price.c_str(), nullptr);
        // Two groups split at a price of 2; the data must hold at least one product on each side
        // of that line.
        cheap = cheap || price < 2;
        dear = dear || price >= 2;
    }
    // erase returns how many entries it removed, so a missing category fails under its own name,
    // and what remains afterwards are the categories outside the six menus.
    for (const char* category : {"学习", "商业", "交流", "娱乐", "新闻", "我的Velmora"})
        EXPECT_TRUE(categories.erase(category)) << category;
    EXPECT_EQ(categories.size(), 1u) << "one category that matches no menu";
    EXPECT_TRUE(cheap && dear);
    ASSERT_FALSE(data.members.empty());
    EXPECT_TRUE(std::any_of(data.members.begin(), data.members.end(), [](const auto& m) { return !m.owned.empty(); }));
    EXPECT_FALSE(data.forumUsers.empty());
    // Project 5 is the one that the test item and report tests ask for.
    EXPECT_TRUE(std::any_of(data.projects.begin(), data.projects.end(), [](const auto& p) { return p.id == 5; }));
}

// Tries each member under all three login types. A member with an empty account, name or email
// fails here, since the service never matches an empty field.
TEST_F(DevServiceTest, EveryMemberLogsInByAccountNicknameAndEmail) {
    for (const auto& member : StandInService::repoData().members) {
        for (const auto& [type, name] :
             {std::pair{"vlid", member.account}, std::pair{"name", member.name}, std::pair{"email", member.email}}) {
            EXPECT_TRUE(replyStartsWith(login(type, u(name), u(member.password)), gbk("登陆成功"))) << type << name;
        }
        EXPECT_TRUE(replyEquals(login("name", u(member.name), "wrong"), gbk("用户名或密码错误")));
    }
    // An unknown name gets the same reply as a wrong password.
    EXPECT_TRUE(replyEquals(login("name", gbk("无此人"), "x"), gbk("用户名或密码错误")));
}

TEST_F(DevServiceTest, LogsOutWithTheLoginPage) {
    const Text reply =
        get("/vpx/User.asp",
            {{"UserName", gbk("张三")}, {"Password", "1"}, {"web", "0"}, {"state", gbk("退出")}, {"Submit", "OK"}});
    EXPECT_TRUE(replyStartsWith(reply, gbk("退出成功")));
    // The four characters checked above take eight bytes in GBK, so a longer reply proves that
    // more text follows them.
    EXPECT_GT(reply.size(), 8u);
}

TEST_F(DevServiceTest, UserInformationIsFourHashFields) {
    // The reply begins with "#", which makes the first of the four fields empty:
    // "#10001#type#name" splits into "", "10001", type and name.
    const TextList first =
        splitHashFields(get("/vpx/user_info_ec.asp", {{"typelog", "email"}, {"UserName", "zhangsan@velmora.example"}}));
    EXPECT_EQ(first, (TextList{"", "10001", gbk("普通会员"), gbk("张三")}));
    EXPECT_EQ(splitHashFields(get("/vpx/user_info_ec.asp", {{"typelog", "name"}, {"UserName", gbk("张三")}})), first);
    // An unknown user gets a sentence without "#", so the split gives fewer than four fields,
    // which is how the two cases are told apart.
    EXPECT_LT(splitHashFields(get("/vpx/user_info_ec.asp", {{"typelog", "name"}, {"UserName", "x"}})).size(), 4u);
}

TEST_F(DevServiceTest, CatalogueHasOneRecordOf22FieldsPerProduct) {
    const auto products = StandInService::repoData().products;
    const TextList records = splitRecords(get("/vpx/list_soft.asp"));
    // Has to stop the test on a mismatch, because the loop uses the record index on the product
    // list too.
    ASSERT_EQ(records.size(), products.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const TextList fields = splitFields(records[i]);
        ASSERT_EQ(fields.size(), 22u);
        // pieceAt counts from 1: the id is the first piece of the record and the price the
        // seventeenth.
        EXPECT_EQ(platform::pieceAt(fields, 1), Text(std::to_string(products[i].id)));
        EXPECT_EQ(platform::pieceAt(fields, 4), u(products[i].name));
        EXPECT_EQ(platform::pieceAt(fields, 5), Text(std::to_string(products[i].number)));
        EXPECT_EQ(platform::pieceAt(fields, 6), u(products[i].category));
        EXPECT_EQ(platform::pieceAt(fields, 13), u(products[i].picture));
        EXPECT_EQ(platform::pieceAt(fields, 17), u(products[i].price));
        EXPECT_EQ(platform::pieceAt(fields, 20), u(products[i].program));
    }
}

// Covers both ways of generating products: spread over the six menus in turn, or all put in the
// first one.
TEST(StandInData, MadeUpProductsFillTheSixMenusOrOneAndGiveRecordsOfTheServicesSize) {
    const std::vector<std::string> sixMenus = {"学习", "商业", "交流", "娱乐", "新闻", "我的Velmora"};
    for (const bool oneCategory : {false, true}) {
        // Loaded anew in each round, because the data is cut down and then moved into a service
        // below.
        ServiceData data = StandInService::repoData();
        const std::size_t before = data.products.size();
        data.addGeneratedProducts(12, oneCategory);
        ASSERT_EQ(data.products.size(), before + 12);
        // A set drops repeats, so its size equals the product count only if no generated number
        // collides with another one or with an existing product.
        std::set<int> numbers;
        for (const auto& product : data.products)
            numbers.insert(product.number);
        EXPECT_EQ(numbers.size(), data.products.size()) << "every product number once";
        // Menus repeat after six products, so product 7 falls in sixMenus[1].
        for (std::size_t i = 0; i < 12; ++i)
            EXPECT_EQ(data.products[before + i].category, oneCategory ? sixMenus[0] : sixMenus[i % 6]) << i;

        // Leaves just the 12 generated products, so that the size measured below is theirs alone.
        data.products.erase(data.products.begin(), data.products.begin() + static_cast<std::ptrdiff_t>(before));
        StandInService made(std::move(data));
        const Text reply = fetchReply(buildAddress(made.serviceAddress(), "/vpx/list_soft.asp"));
        const TextList records = splitRecords(reply);
        ASSERT_EQ(records.size(), 12u);
        EXPECT_EQ(splitFields(records[0]).size(), 22u);
        // An average of 300 to 380 bytes a record, or 3600 to 4560 bytes for the whole reply,
        // separators included.
        EXPECT_NEAR(static_cast<double>(reply.size()) / 12, 340, 40);
    }
}

TEST_F(DevServiceTest, MembersSoftwareNamesEachOwnedProductInField3) {
    // Picked by position, so this depends on the order of members in the data; the third one is
    // used for owning software.
    const auto member = StandInService::repoData().members[2];
    const TextList records = splitRecords(get("/vpx/user_soft.asp", {{"soft_user", u(member.name)}}));
    ASSERT_EQ(records.size(), member.owned.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const TextList fields = splitFields(records[i]);
        EXPECT_GE(fields.size(), 6u);
        // Records come in the order of the member's owned list, with the product number as third
        // field.
        EXPECT_EQ(platform::pieceAt(fields, 3), Text(std::to_string(member.owned[i])));
    }
    // A member without software gets an empty body and not a record with empty fields.
    EXPECT_EQ(get("/vpx/user_soft.asp", {{"soft_user", gbk("李四")}}), Text()) << "owns nothing";
}

TEST_F(DevServiceTest, CountsAreDecimalNumbers) {
    EXPECT_EQ(get("/vpx/online_num.asp"), Text("57"));
    EXPECT_EQ(get("/vpx/list_num.asp"), Text("1024"));
}

TEST_F(DevServiceTest, VerificationCodeIsDigitsAndOnlyTheRightCodeIsOk) {
    // Step 1 makes a new code and returns it. Step 2 compares "b" with the code made last, so no
    // other step 1 may come in between.
    const Text code = get("/vpx/check_num.asp", {{"a", "1"}});
    ASSERT_EQ(code.size(), 4u);
    EXPECT_TRUE(std::all_of(code.bytes().begin(), code.bytes().end(), [](char c) { return c >= '0' && c <= '9'; }));
    EXPECT_EQ(Text(stub->verificationCode()), code);
    // The comparison is of whole strings, so a trailing blank is enough to be refused. The refusal
    // leaves the code in force, and the next request with the right code still passes.
    EXPECT_FALSE(replyEquals(get("/vpx/check_num.asp", {{"a", "2"}, {"b", code + " "}}), "ok"));
    EXPECT_TRUE(replyEquals(get("/vpx/check_num.asp", {{"a", "2"}, {"b", code}}), "ok"));
}

TEST_F(DevServiceTest, ARegisteredMemberCanLogIn) {
    const Text digest = service::hashPassword16("pw123");
    // Only the name and the confirmation vary. The service compares the confirmation with the
    // first password and stores the digest as it came.
    const auto reg = [&](const Text& name, const Text& confirm) {
        return get("/vpx/reg.asp", {{"username", name},
                                    {"password", digest},
                                    {"password1", confirm},
                                    {"passwd", service::hashPassword16("key")},
                                    {"email", "new@velmora.example"},
                                    {"submit", "ok"}});
    };
    // A refused registration must leave nothing behind, or the next line would find the name
    // taken.
    EXPECT_TRUE(replyStartsWith(reg(gbk("新会员"), service::hashPassword16("other")), gbk("注册失败")));
    EXPECT_TRUE(replyStartsWith(reg(gbk("新会员"), digest), gbk("注册成功")));
    EXPECT_TRUE(replyStartsWith(reg(gbk("新会员"), digest), gbk("注册失败"))) << "the name is taken now";
    // The service compares digests exactly, so this passes only if hashPassword16 gives the same
    // digest with and without the surrounding blanks.
    EXPECT_TRUE(replyStartsWith(login("name", gbk("新会员"), " pw123 "), gbk("登陆成功")));
}

TEST_F(DevServiceTest, OrdersPayWithCoinsOrAfterForumPoints) {
    const auto order = [&](const char* member, const char* number, const char* payment) {
        return get("/vpx/add_soft_dd.asp", {{"soft_user", u(member)}, {"soft_serial", number}, {"payment", payment}});
    };
    // The refusal must not add the product, because the same member orders 2002 again below and
    // has to succeed with the other payment.
    EXPECT_TRUE(replyStartsWith(order("李四", "2002", "net"), gbk("订购失败"))) << "5 coins for a price of 30";
    EXPECT_TRUE(replyStartsWith(order("张三", "1005", "net"), gbk("订购成功")));
    EXPECT_TRUE(replyStartsWith(order("李四", "2002", "comy"), gbk("订购成功")));
    EXPECT_TRUE(replyStartsWith(order("张三", "9999", "net"), gbk("订购失败")));
    // A copy taken after the orders; it would not show any made later. The single entry proves
    // that the refused order added nothing.
    const auto lisi = stub->data().members[1];
    EXPECT_EQ(lisi.owned, std::vector<int>{2002});
}

TEST_F(DevServiceTest, ForumRatesPointsOrSaysTheyDoNotSuffice) {
    // The service takes the amount from "fz" alone. Its page is reached below the forum address,
    // so it is logged with "/forum" in front.
    const auto rate = [&](const char* amount, const char* password) {
        return fetchReply(buildAddress(stub.forumAddress(), "/vbs/fz.asp",
                                       {{"id", "55790"},
                                        {"uuid", "3479"},
                                        {"userid", "3479"},
                                        {"uid", "3479"},
                                        {"fz", amount},
                                        {"state", amount},
                                        {"r1", amount},
                                        {"ufz", amount},
                                        {"UserName", gbk("张三")},
                                        {"Password", password},
                                        {"submit", "ok"}}));
    };
    // The points carry over between calls: 300 less 250 leaves 50, which is why 100 is refused
    // next.
    EXPECT_TRUE(replyContains(rate("250", "bbs123"), gbk("用户积分评定成功")));
    EXPECT_TRUE(replyContains(rate("100", "bbs123"), gbk("分值不够"))) << "50 points are left";
    // A wrong password must give a third kind of reply, as the client tells success and lack of
    // points apart by these two phrases.
    const Text wrong = rate("1", "nope");
    EXPECT_FALSE(replyContains(wrong, gbk("用户积分评定成功")) || replyContains(wrong, gbk("分值不够")));
    EXPECT_EQ(stub.requestsFor("/forum/vbs/fz.asp").size(), 3u);
}

TEST_F(DevServiceTest, ShopPagesAndPictures) {
    EXPECT_TRUE(replyContains(get("/shop_view.asp", {{"id", "7"}}), gbk("进销存管理")));
    const platform::Bytes picture = platform::httpGet(stub.serviceAddress() + "/vpx/pic/1001.bmp");
    // 54 bytes are the two BMP headers, so anything longer has pixel data as well.
    ASSERT_GT(picture.size(), 54u);
    EXPECT_EQ(picture.substr(0, 2), "BM");
    // A missing picture is answered with status 404 and an HTML page, which httpGet must turn into
    // empty bytes and not hand on as a picture.
    EXPECT_EQ(platform::httpGet(stub.serviceAddress() + "/vpx/pic/none.bmp"), platform::Bytes());
}

TEST_F(DevServiceTest, TestItemInfoAndReportSubmission) {
    const TextList records = splitRecords(get("/vpx/list_item_info_j.asp", {{"item_id", "5"}}));
    ASSERT_EQ(records.size(), 1u);
    const TextList fields = splitFields(records[0]);
    ASSERT_EQ(fields.size(), 15u);
    EXPECT_EQ(platform::pieceAt(fields, 2), gbk("张三"));
    EXPECT_EQ(platform::pieceAt(fields, 3), gbk("Velmora 客户端"));
    EXPECT_EQ(platform::pieceAt(fields, 15), Text("1.0.3"));
    // An unknown project gets a plain sentence in place of a record.
    EXPECT_TRUE(replyEquals(get("/vpx/list_item_info_j.asp", {{"item_id", "99"}}), gbk("项目资料查询失败")));

    const Text reply = get("/vpx/add_test_info.asp", {{"username", gbk("张三")},
                                                      {"item_all", "a<br>b"},
                                                      {"op_type", "add"},
                                                      {"itemstate", gbk("未处理")},
                                                      {"item_id", "5"}});
    EXPECT_TRUE(replyContains(reply, gbk("成功")));
    const auto logged = stub.requestsFor("/vpx/add_test_info.asp");
    ASSERT_EQ(logged.size(), 1u);
    // Keys are logged in the order in which they were sent, with their spelling kept.
    EXPECT_EQ(logged[0].keys(), (std::vector<std::string>{"username", "item_all", "op_type", "itemstate", "item_id"}));
    // The value went over the wire in GBK and is logged in UTF-8, so it can be compared with a
    // plain literal.
    EXPECT_EQ(logged[0].value("itemstate"), "未处理");
}

TEST_F(DevServiceTest, LogsEveryRequestWithItsDecodedValuesInOrder) {
    // Written by hand to cover cases together: GBK bytes with "+" for a blank, a key without "=",
    // and a "%" that is not followed by two hex digits.
    platform::httpGet(stub.serviceAddress() + "/vpx/user_soft.asp?soft_user=%D5%C5+%C8%FD&x&b=%ZZ");
    const auto requests = stub->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].page, "/vpx/user_soft.asp");
    EXPECT_EQ(requests[0].keys(), (std::vector<std::string>{"soft_user", "x", "b"}));
    EXPECT_EQ(requests[0].value("soft_user"), "张 三");
    // rawValue has its percent signs decoded but is still in GBK, whereas value is the same text
    // in UTF-8.
    EXPECT_EQ(requests[0].query[0].rawValue, "\xD5\xC5 \xC8\xFD");
    EXPECT_EQ(requests[0].value("b"), "%ZZ");
    stub->clearRequests();
    EXPECT_TRUE(stub->requests().empty());
}

// What tests compare when an encoded value must be told from a raw one.
TEST_F(DevServiceTest, KeepsTheQueryAsItCameOverTheWire) {
    // The lower-case "%c8" must survive in rawQuery, which shows that the query is not encoded
    // again. "%2B" decodes to a real plus sign, and that is not turned into a blank afterwards.
    platform::httpGet(stub.serviceAddress() + "/vpx/user_soft.asp?soft_user=%D5%C5+%c8%FD&b=%2B");
    platform::httpGet(stub.serviceAddress() + "/vpx/list_soft.asp");
    const auto requests = stub->requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].rawQuery(), "soft_user=%D5%C5+%c8%FD&b=%2B");
    EXPECT_EQ(requests[0].value("b"), "+");
    // An address without "?" gives an empty query.
    EXPECT_EQ(requests[1].rawQuery(), "");
}

TEST_F(DevServiceTest, SwitchesBreakOnePageOrEvery) {
    // The steps build on each other: this page's own switch stays in force until clearFailures,
    // while the one for all pages is replaced further down.
    stub->setFailure(FailureMode::EmptyBody, "/vpx/online_num.asp");
    EXPECT_EQ(get("/vpx/online_num.asp"), Text());
    EXPECT_EQ(get("/vpx/list_num.asp"), Text("1024")) << "other pages still answer";

    stub->setFailure(FailureMode::Malformed);
    const Text broken = get("/vpx/user_info_ec.asp", {{"typelog", "vlid"}, {"UserName", "10001"}});
    EXPECT_FALSE(broken.empty());
    // The broken body is an error page with neither "#" nor a field separator, so both splitters
    // find too few pieces.
    EXPECT_LT(splitHashFields(broken).size(), 4u);
    EXPECT_EQ(splitFields(get("/vpx/list_soft.asp")).size(), 1u);
    EXPECT_EQ(get("/vpx/online_num.asp"), Text()) << "a page's own switch wins";

    stub->setFailure(FailureMode::ServerError);
    // The 500 reply does have a body, yet the client has to treat it as no answer.
    EXPECT_EQ(get("/vpx/list_num.asp"), Text());

    // The client must give up before the 1000 ms delay is over, so the whole request gets only 300
    // ms. It is set this late so that the steps above run with the normal timeouts.
    platform::setHttpTimeouts({.connect = 1000ms, .whole = 300ms});
    stub->clearFailures();
    stub->setSlowDelay(1000ms);
    stub->setFailure(FailureMode::Slow, "/vpx/list_num.asp");
    EXPECT_EQ(get("/vpx/list_num.asp"), Text()) << "slower than the client waits";
    // The page is still switched to Slow; with no delay it answers normally, so the delay alone
    // caused the empty text.
    stub->setSlowDelay(0ms);
    EXPECT_EQ(get("/vpx/list_num.asp"), Text("1024"));
    // The client leaves after its 300 ms, but the service holds the request until it is stopped,
    // so tearing down the stub also proves that stop releases it.
    stub->setFailure(FailureMode::Never, "/vpx/list_num.asp");
    EXPECT_EQ(get("/vpx/list_num.asp"), Text());
}

} // namespace
} // namespace velmora::devservice
