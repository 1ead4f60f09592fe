#include "platform/net/UiThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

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
    while (!workerDone)
        processMessages();
    worker.join();
    EXPECT_EQ(ranOn, uiThread);
    EXPECT_TRUE(ranBeforeReturn);
}

} // namespace
} // namespace velmora::platform
