/*
 * Checks how work reaches the UI thread, with the test's own thread in that role. One test covers
 * the call that waits for its task, made from the UI thread itself and from a worker; the other
 * covers posting without waiting. In both, the worker hands over tasks while the test thread
 * handles messages in a loop, and it joins the worker after that loop.
 */
#include "platform/net/UiThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <numeric>
#include <thread>
#include <vector>

namespace velmora::platform {
namespace {

TEST(UiThreadTest, RunOnUiThreadRunsTheTaskThereBeforeItReturns) {
    bool ranAtOnce = false;
    runOnUiThread([&] { ranAtOnce = true; });
    EXPECT_TRUE(ranAtOnce);

    const std::thread::id uiThread = std::this_thread::get_id();
    std::thread::id ranOn;
    bool ranBeforeReturn = false;
    std::atomic<bool> workerDone{false};
    std::thread worker([&] {
        bool ran = false;
        runOnUiThread([&] {
            ranOn = std::this_thread::get_id();
            ran = true;
        });
        ranBeforeReturn = ran;
        workerDone = true;
    });
    // Joining at this point would deadlock: the worker waits inside runOnUiThread for a task that
    // runs when this thread handles its messages.
    while (!workerDone)
        processMessages();
    worker.join();
    EXPECT_EQ(ranOn, uiThread);
    EXPECT_TRUE(ranBeforeReturn);
}

TEST(Threads, TasksPostedFromAWorkerRunOnTheUiThreadInTheOrderPosted) {
    constexpr int kTasks = 200;
    const std::thread::id uiThread = std::this_thread::get_id();
    std::vector<int> ran;
    bool allOnUiThread = true;
    std::thread worker([&] {
        for (int i = 0; i < kTasks; ++i)
            postToUiThread([&, i] {
                ran.push_back(i);
                allOnUiThread = allOnUiThread && std::this_thread::get_id() == uiThread;
                if (i % 50 == 0)
                    processMessages(); // a task that handles messages itself runs the later ones in order too
            });
    });
    while (static_cast<int>(ran.size()) < kTasks)
        processMessagesWaiting();
    worker.join();
    std::vector<int> expected(kTasks);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(ran, expected);
    EXPECT_TRUE(allOnUiThread);
}

} // namespace
} // namespace velmora::platform
