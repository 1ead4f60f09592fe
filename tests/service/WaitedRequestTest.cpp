#include "service/WaitedRequest.h"
#include "platform/net/Http.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/Timer.h"
#include "service/Reply.h"
#include "tests/support/StandInService.h"
#include "tests/support/WindowTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <thread>

namespace velmora::service {
namespace {

using devservice::FailureMode;
using namespace std::chrono_literals;
using platform::ControlDesign;
using platform::Event;
using platform::Window;
using platform::WindowDesign;
using testing::StandInService;

constexpr ControlDesign kTickerControls[] = {
    {.name = "时钟1", .kind = platform::Timer::kType, .interval = 20},
};

// A window whose timer keeps ticking while a request is waited for.
class TickerWindow : public Window {
public:
    TickerWindow()
        : Window(WindowDesign{.caption = "计时", .width = 120, .height = 80, .controls = kTickerControls}) {
        on("时钟1", Event::Timer, &TickerWindow::onTick);
    }
    int ticks = 0;

private:
    void onTick() { ++ticks; }
};

class WaitedRequestTest : public testing::WindowTest {
protected:
    void TearDown() override {
        platform::setHttpTimeouts({});
        WindowTest::TearDown();
    }
    Text page(const char* path) const { return stub.serviceAddress() + path; }

    StandInService stub;
    std::atomic<int> flag{1};
    Text slot;
};

TEST_F(WaitedRequestTest, StoresInputsThenRunsTheWorkerAndHandsBackItsResult) {
    Text input;
    int flagWhenStoring = -1;
    const WaitOutcome outcome = runWaitedRequest(
        flag,
        [&] {
            flagWhenStoring = flag.load();
            input = page("/vpx/list_num.asp");
        },
        [&] { slot = fetchReply(input); });
    EXPECT_EQ(outcome, WaitOutcome::Finished);
    EXPECT_EQ(flagWhenStoring, 0);
    EXPECT_EQ(flag.load(), 1);
    EXPECT_EQ(slot, Text("1024"));
    EXPECT_FALSE(waitedRequestInFlight(flag));
}

TEST_F(WaitedRequestTest, EveryFailureSetsTheFlagAndWindowsKeepRunningMeanwhile) {
    platform::setHttpTimeouts({.connect = 1000ms, .whole = 1000ms});
    platform::Timer::setRealTicks(true); // the request that never answers runs into its one-second time-out
    auto* ticker = platform::loadWindow<TickerWindow>();
    ASSERT_NE(ticker, nullptr);
    StandInService closed;
    const Text unreachable = closed.serviceAddress() + "/vpx/online_num.asp";
    closed->stop();

    const struct {
        const char* name;
        FailureMode mode;
        Text address;
    } cases[] = {
        {"unreachable port", FailureMode::None, unreachable},
        {"empty body", FailureMode::EmptyBody, page("/vpx/online_num.asp")},
        {"status 500", FailureMode::ServerError, page("/vpx/online_num.asp")},
        {"never answers", FailureMode::Never, page("/vpx/online_num.asp")},
    };
    for (const auto& c : cases) {
        stub->setFailure(c.mode);
        slot = "old";
        const int ticksBefore = ticker->ticks;
        const WaitOutcome outcome = runWaitedRequest(flag, [&] { slot = fetchReply(c.address); });
        EXPECT_EQ(outcome, WaitOutcome::Finished) << c.name;
        EXPECT_EQ(flag.load(), 1) << c.name;
        EXPECT_EQ(slot, Text()) << c.name;
        if (c.mode == FailureMode::Never) {
            EXPECT_GT(ticker->ticks, ticksBefore) << "the timer ticked during the wait that ended by the time-out";
        }
    }
}

TEST_F(WaitedRequestTest, RequestsOneAfterAnotherRunOnAKeptWorkerInsteadOfAThreadEach) {
    runWaitedRequest(flag, [] {});
    std::set<std::string> threadsBefore;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        threadsBefore.insert(task.path().filename().string());
    std::set<std::string> workers;
    for (int i = 0; i < 20; ++i)
        runWaitedRequest(flag, [&workers] { workers.insert(std::to_string(gettid())); });
    ASSERT_FALSE(workers.empty());
    EXPECT_FALSE(workers.contains(std::to_string(gettid())));
    for (const std::string& worker : workers)
        EXPECT_TRUE(threadsBefore.contains(worker)) << "a thread started for one request: " << worker;
}

TEST_F(WaitedRequestTest, AWorkerThatThrowsStillSetsTheFlag) {
    EXPECT_EQ(runWaitedRequest(flag, [] { throw std::runtime_error("worker fault"); }), WaitOutcome::Finished);
    EXPECT_EQ(flag.load(), 1);
}

TEST_F(WaitedRequestTest, ASecondStartOnTheSameFlagIsRefusedWhileTheFirstIsInFlight) {
    std::atomic<int> otherFlag{0};
    Text otherSlot;
    bool seenInFlight = false;
    bool secondStored = false;
    bool secondRan = false;
    WaitOutcome second = WaitOutcome::Finished;
    WaitOutcome other = WaitOutcome::Refused;
    stub.holdNextReply("/vpx/list_num.asp", [&] {
        seenInFlight = waitedRequestInFlight(flag);
        second = runWaitedRequest(
            flag, [&] { secondStored = true; }, [&] { secondRan = true; });
        other = runWaitedRequest(otherFlag, [&] { otherSlot = fetchReply(page("/vpx/online_num.asp")); });
    });

    const WaitOutcome first = runWaitedRequest(flag, [&] { slot = fetchReply(page("/vpx/list_num.asp")); });

    EXPECT_EQ(first, WaitOutcome::Finished);
    EXPECT_TRUE(seenInFlight);
    EXPECT_EQ(second, WaitOutcome::Refused);
    EXPECT_FALSE(secondStored);
    EXPECT_FALSE(secondRan);
    EXPECT_EQ(slot, Text("1024"));
    EXPECT_EQ(other, WaitOutcome::Finished) << "another flag is not held up";
    EXPECT_EQ(otherSlot, Text("57"));
    EXPECT_FALSE(waitedRequestInFlight(flag));
    EXPECT_EQ(runWaitedRequest(flag, [&] { slot = "again"; }), WaitOutcome::Finished);
}

TEST_F(WaitedRequestTest, TheCallerFindsOutWhenItsWindowWentDuringTheWait) {
    auto* ticker = platform::loadWindow<TickerWindow>();
    ASSERT_NE(ticker, nullptr);
    stub.holdNextReply("/vpx/online_num.asp", [ticker] { platform::destroyWindow(ticker); });
    runWaitedRequest(flag, [&] { slot = fetchReply(page("/vpx/online_num.asp")); });
    EXPECT_FALSE(platform::windowExists(ticker));
}

} // namespace
} // namespace velmora::service
