/*
 * Exercises a request whose caller waits for the result while windows and timers keep running. The
 * work is done on another thread, and an atomic flag shows its state: 0 while the request is out,
 * 1 once it has ended, even by a failure. The flag also identifies the request, so a second start
 * on it is refused as long as the first is still wanted, while other flags stay free. Because
 * events are handled during the wait, several tests start further requests from inside it.
 */
#include "service/WaitedRequest.h"
#include "platform/net/Http.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/Timer.h"
#include "service/Reply.h"
#include "tests/support/StandInService.h"
#include "tests/support/WindowTest.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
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
    // Changed by the timer handler and read by the test on the same thread, so a plain int is
    // enough.
    int ticks = 0;

private:
    void onTick() { ++ticks; }
};

class WaitedRequestTest : public testing::WindowTest {
protected:
    void TearDown() override {
        // The time-outs outlive a test, so they go back to their defaults here; otherwise the
        // one-second limits set below would also govern the tests that follow.
        platform::setHttpTimeouts({});
        WindowTest::TearDown();
    }
    Text page(const char* path) const { return stub.serviceAddress() + path; }

    StandInService stub;
    // Starts at 1, so a 0 seen during a request can only have been put there by the request.
    std::atomic<int> flag{1};
    // Written by workers and read after runWaitedRequest has returned, which is why it needs no
    // lock.
    Text slot;
};

TEST_F(WaitedRequestTest, StoresInputsThenRunsTheWorkerAndHandsBackItsResult) {
    Text input;
    int flagWhenStoring = -1;
    // The flag is cleared before the storing step, which therefore sees 0; the worker then reads
    // the input that step has stored.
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
    // The address is taken while this second service is running. Stopping it afterwards leaves a
    // port on which nothing answers.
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
        // Filled beforehand, so an empty slot afterwards proves that the failed fetch did hand
        // back an empty text.
        slot = "old";
        const int ticksBefore = ticker->ticks;
        const WaitOutcome outcome = runWaitedRequest(flag, [&] { slot = fetchReply(c.address); });
        EXPECT_EQ(outcome, WaitOutcome::Finished) << c.name;
        EXPECT_EQ(flag.load(), 1) << c.name;
        EXPECT_EQ(slot, Text()) << c.name;
        // Only this case is sure to last long enough for a tick; the other failures may return
        // before the timer fires.
        if (c.mode == FailureMode::Never) {
            EXPECT_GT(ticker->ticks, ticksBefore) << "the timer ticked during the wait that ended by the time-out";
        }
    }
}

TEST_F(WaitedRequestTest, RequestsOneAfterAnotherRunOnAKeptWorkerInsteadOfAThreadEach) {
    // Makes sure a worker thread already exists when the threads are listed below.
    runWaitedRequest(flag, [] {});
    std::set<std::string> threadsBefore;
    // Linux keeps one directory here for each thread of the process, named by the thread id that
    // gettid() returns.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        threadsBefore.insert(task.path().filename().string());
    std::set<std::string> workers;
    // Each call returns before the next one starts, so the workers fill the set one at a time.
    for (int i = 0; i < 20; ++i)
        runWaitedRequest(flag, [&workers] { workers.insert(std::to_string(gettid())); });
    ASSERT_FALSE(workers.empty());
    // Work done on the calling thread would pass the check below, as that thread is in the earlier
    // list too, so it is ruled out here.
    EXPECT_FALSE(workers.contains(std::to_string(gettid())));
    for (const std::string& worker : workers)
        EXPECT_TRUE(threadsBefore.contains(worker)) << "a thread started for one request: " << worker;
}

TEST_F(WaitedRequestTest, AWorkerThatThrowsStillSetsTheFlag) {
    // The exception stops at the worker: it is not thrown on to the caller, and the outcome is
    // Finished all the same.
    EXPECT_EQ(runWaitedRequest(flag, [] { throw std::runtime_error("worker fault"); }), WaitOutcome::Finished);
    EXPECT_EQ(flag.load(), 1);
}

TEST_F(WaitedRequestTest, ASecondStartOnTheSameFlagIsRefusedWhileTheFirstIsInFlight) {
    std::atomic<int> otherFlag{0};
    Text otherSlot;
    bool seenInFlight = false;
    bool secondStored = false;
    bool secondRan = false;
    // Both outcomes start as the opposite of what is expected, so a callback that never ran would
    // fail the test.
    WaitOutcome second = WaitOutcome::Finished;
    WaitOutcome other = WaitOutcome::Refused;
    // The callback runs while the first request still waits for its reply, which puts both inner
    // calls inside the outer wait.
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

// A request whose window has gone is let go for the next one on its flag, which runs at once, whether the old worker
// still hangs all through it or ends while it waits. The old one still waits for its own worker, then says so.
TEST_F(WaitedRequestTest, ARequestWhoseWindowWentIsLetGoForTheNextOne) {
    for (const bool oldEndsMeanwhile : {false, true}) {
        SCOPED_TRACE(oldEndsMeanwhile ? "the old worker ends during the next wait" : "the old worker still hangs");
        std::promise<void> releaseOld;
        std::promise<void> oldEnded;
        std::promise<void> releaseNext;
        bool oldWanted = true;
        WaitOutcome refused = WaitOutcome::Finished;
        WaitOutcome next = WaitOutcome::Refused;
        Text oldSlot;
        Text nextSlot;
        Text nextSlotWhenItReturned;
        // Queued before the old request starts, so it runs from the event handling of that
        // request's wait.
        QTimer::singleShot(0, [&] {
            refused = runWaitedRequest(flag, [] {});
            // From here on the old request answers that it is not wanted, which frees the flag
            // although its worker is still running.
            oldWanted = false;
            EXPECT_FALSE(waitedRequestInFlight(flag));
            if (oldEndsMeanwhile)
                QTimer::singleShot(0, [&] {
                    // Handled inside the next request's wait: the old worker is released and
                    // waited for while the next worker is still held.
                    releaseOld.set_value();
                    oldEnded.get_future().wait();
                    // Handled only after the old worker's end has had its chance to end this wait.
                    QTimer::singleShot(0, [&] { releaseNext.set_value(); });
                });
            else
                releaseNext.set_value();
            // The empty second argument means that there is no storing step.
            next = runWaitedRequest(flag, {}, [&, released = releaseNext.get_future().share()] {
                released.wait();
                nextSlot = "next";
            });
            // Copied at the moment of return: had the old worker's end cut this wait short, the
            // slot would still be empty.
            nextSlotWhenItReturned = nextSlot;
            EXPECT_EQ(flag.load(), 1);
            // In this round the old worker is released only after the next request has returned,
            // so that one cannot have depended on it.
            if (!oldEndsMeanwhile)
                releaseOld.set_value();
        });
        // The last argument is the question whether the request is still wanted. Once it answers
        // no, the outcome is LetGo, but the call stays until the worker has ended, which keeps the
        // locals captured by reference alive for it.
        const WaitOutcome old = runWaitedRequest(
            flag, {},
            [&, released = releaseOld.get_future().share()] {
                released.wait();
                oldSlot = "old";
                if (oldEndsMeanwhile)
                    oldEnded.set_value();
            },
            [&oldWanted] { return oldWanted; });

        EXPECT_EQ(refused, WaitOutcome::Refused) << "still wanted, the old one held its flag";
        EXPECT_EQ(next, WaitOutcome::Finished);
        EXPECT_EQ(nextSlotWhenItReturned, Text("next"));
        EXPECT_EQ(old, WaitOutcome::LetGo);
        EXPECT_EQ(oldSlot, Text("old")) << "the old call returned only once its worker had ended";
        EXPECT_EQ(flag.load(), 1);
        EXPECT_FALSE(waitedRequestInFlight(flag));
    }
}

TEST_F(WaitedRequestTest, TheCallerFindsOutWhenItsWindowWentDuringTheWait) {
    auto* ticker = platform::loadWindow<TickerWindow>();
    ASSERT_NE(ticker, nullptr);
    stub.holdNextReply("/vpx/online_num.asp", [ticker] { platform::destroyWindow(ticker); });
    // This call has no wanted question and does not report the loss of the window, so the caller
    // must ask windowExists before touching it again.
    runWaitedRequest(flag, [&] { slot = fetchReply(page("/vpx/online_num.asp")); });
    EXPECT_FALSE(platform::windowExists(ticker));
}

} // namespace
} // namespace velmora::service
