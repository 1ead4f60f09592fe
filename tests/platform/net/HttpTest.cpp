/*
 * Sends real requests to a StandInService, whose replies and failures each test sets, and checks
 * what the caller gets back. httpGet answers empty bytes for a failure, while tryHttpGet keeps a
 * failure apart from an empty body. Time-outs are shared by all requests, so the fixture resets
 * them after each test. Two short tests at the end cover the digest and the starting of threads.
 */
#include "platform/net/Http.h"
#include "platform/net/Digest.h"
#include "platform/net/Threads.h"
#include "tests/support/StandInService.h"
#include "tests/support/WindowTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace velmora::platform {
namespace {

using devservice::FailureMode;
using namespace std::chrono_literals;
using testing::gbk;
using testing::StandInService;

class HttpGetTest : public ::testing::Test {
protected:
    // Without this the one-second limits set by some tests would carry over into later ones, among
    // them the test of the defaults.
    void TearDown() override { setHttpTimeouts({}); }
    Text address(const char* page) const { return stub.serviceAddress() + page; }

    // Each test has its own fixture and so its own service; a failure mode set in one does not
    // reach the next.
    StandInService stub;
};

TEST_F(HttpGetTest, ReturnsTheBodyBytesUnchanged) {
    EXPECT_EQ(httpGet(address("/vpx/online_num.asp")), "57");
    const Bytes missing = httpGet(address("/vpx/list_item_info_j.asp?item_id=99"));
    // The body is compared as GBK bytes: the client does not convert it to another encoding.
    EXPECT_EQ(missing, gbk("项目资料查询失败").bytes());
}

TEST_F(HttpGetTest, RequestsMadeWhileTheLibraryLoadsAheadWaitForItAndGetTheirReplies) {
    // Not waited for, so the three requests below may start while the loading is still under way.
    loadHttpAhead();
    std::vector<std::future<Bytes>> replies;
    for (int i = 0; i < 3; ++i)
        replies.push_back(std::async(std::launch::async, [this] { return httpGet(address("/vpx/online_num.asp")); }));
    for (std::future<Bytes>& reply : replies)
        EXPECT_EQ(reply.get(), "57");
    // Loading ahead a second time must leave requests working.
    loadHttpAhead();
    EXPECT_EQ(httpGet(address("/vpx/list_num.asp")), "1024");
}

TEST_F(HttpGetTest, EveryFailureGivesEmptyBytes) {
    // The service that never answers uses up the whole limit, which would be 30 seconds by
    // default.
    setHttpTimeouts({.connect = 1000ms, .whole = 1000ms});
    const struct {
        const char* name;
        FailureMode mode;
    } cases[] = {{"empty body", FailureMode::EmptyBody},
                 {"status 500 with a body", FailureMode::ServerError},
                 {"no answer", FailureMode::Never}};
    for (const auto& c : cases) {
        stub->setFailure(c.mode);
        EXPECT_EQ(httpGet(address("/vpx/online_num.asp")), Bytes()) << c.name;
    }
    // The last mode set was the one without an answer; left in place, it would hide the 404 under
    // a time-out.
    stub->clearFailures();
    EXPECT_EQ(httpGet(address("/no/such/page.asp")), Bytes()) << "status 404";

    StandInService closed;
    // Read while the service still runs, which gives a well-formed address that nobody serves
    // after the stop.
    const Text closedAddress = closed.serviceAddress() + "/vpx/online_num.asp";
    closed->stop();
    EXPECT_EQ(httpGet(closedAddress), Bytes()) << "nobody listening";
    EXPECT_EQ(httpGet("not an address"), Bytes());
}

TEST_F(HttpGetTest, TheCheckedGetTellsAFailedRequestFromAnEmptyBody) {
    EXPECT_EQ(tryHttpGet(address("/vpx/online_num.asp")), Bytes("57"));
    stub->setFailure(FailureMode::EmptyBody);
    // A successful reply without a body is a value holding no bytes; httpGet gives the same empty
    // bytes for this and for the failures below.
    EXPECT_EQ(tryHttpGet(address("/vpx/online_num.asp")), Bytes());
    stub->setFailure(FailureMode::ServerError);
    EXPECT_EQ(tryHttpGet(address("/vpx/online_num.asp")), std::nullopt);
    setHttpTimeouts({.connect = 1000ms, .whole = 1000ms});
    stub->setFailure(FailureMode::Never);
    EXPECT_EQ(tryHttpGet(address("/vpx/online_num.asp")), std::nullopt);
}

TEST_F(HttpGetTest, AReplyOverTheSizeLimitIsAFailedRequest) {
    const struct {
        std::size_t size;
        bool kept;
    } cases[] = {{kMaxReplyBytes, true}, {kMaxReplyBytes + 1, false}, {17 * 1024 * 1024, false}};
    for (const auto& c : cases) {
        stub->setPageReply("/vpx/list_soft.asp", std::string(c.size, 'x'));
        const Bytes body = httpGet(address("/vpx/list_soft.asp"));
        // A body one byte over the limit is dropped whole, not cut down to the limit.
        EXPECT_EQ(body.size(), c.kept ? c.size : 0u) << c.size;
    }
}

TEST_F(HttpGetTest, KeepsTheDefaultTimeOuts) {
    EXPECT_EQ(httpTimeouts().connect, 10s);
    EXPECT_EQ(httpTimeouts().whole, 30s);
    EXPECT_EQ(httpTimeouts().blockingWhole, 4s);
}

TEST_F(HttpGetTest, ABrokenReplyWithStatus200IsStillABody) {
    stub->setFailure(FailureMode::Malformed, "/vpx/online_num.asp");
    const Bytes body = httpGet(address("/vpx/online_num.asp"));
    // The status decides, not the content, so a script's error text reaches the caller as an
    // ordinary body.
    EXPECT_NE(body.find("VBScript"), Bytes::npos);
}

TEST_F(HttpGetTest, SendsBytesThatMayNotStandInAnAddressEscaped) {
    // A blank and GBK bytes typed straight into an address still reach the service as themselves.
    httpGet(address("/vpx/user_soft.asp?soft_user=") + gbk("王 五"));
    const auto requests = stub.requestsFor("/vpx/user_soft.asp");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].value("soft_user"), "王 五");
}

TEST_F(HttpGetTest, ServesManyThreadsAtOnce) {
    const Bytes catalogue = httpGet(address("/vpx/list_soft.asp"));
    ASSERT_FALSE(catalogue.empty());
    std::vector<std::future<int>> results;
    // Eighty requests in all, ten on each of eight threads. The lambdas use `catalogue` by
    // reference, which holds because it is declared before the futures and so outlives them.
    for (int thread = 0; thread < 8; ++thread)
        results.push_back(std::async(std::launch::async, [&] {
            int same = 0;
            for (int i = 0; i < 10; ++i)
                same += httpGet(address("/vpx/list_soft.asp")) == catalogue;
            return same;
        }));
    for (auto& result : results)
        EXPECT_EQ(result.get(), 10);
}

TEST(Digest, HexDigestIsLowercaseMd5) {
    EXPECT_EQ(hexDigest(""), Text("d41d8cd98f00b204e9800998ecf8427e"));
    EXPECT_EQ(hexDigest("abc"), Text("900150983cd24fb0d6963f7d28e17f72"));
}

TEST(Threads, StartThreadRunsTheRoutineOnAnotherThread) {
    std::promise<std::thread::id> ranOn;
    ASSERT_TRUE(startThread([&] { ranOn.set_value(std::this_thread::get_id()); }));
    // Waiting on the future proves that the routine ran, and keeps `ranOn`, captured by reference,
    // alive until its value is set.
    EXPECT_NE(ranOn.get_future().get(), std::this_thread::get_id());
}

} // namespace
} // namespace velmora::platform
