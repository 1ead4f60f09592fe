/*
 * Exercises a request that does its work on another thread and hands the result back to the
 * user-interface thread, without waiting at the call. Each test passes three callables: the work,
 * the delivery of its result, and a question whether the result is still wanted. A label stands
 * for the receiver, and its existence answers that question. Both tests end by waiting until no
 * request is pending.
 */
#include "service/DetachedRequest.h"
#include "platform/net/UiThread.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/Label.h"
#include "service/Reply.h"
#include "tests/support/StandInService.h"
#include "tests/support/WindowTest.h"

#include <QTest>
#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace velmora::service {
namespace {

using platform::Control;
using platform::ControlDesign;
using platform::Window;
using platform::WindowDesign;
using testing::gbk;
using testing::StandInService;

constexpr ControlDesign kLabelControls[] = {
    {.name = "标签1", .kind = platform::Label::kType, .place = {10, 10, 200, 16}},
};

class LabelWindow : public Window {
public:
    LabelWindow()
        : Window(WindowDesign{.caption = "标签", .width = 240, .height = 80, .controls = kLabelControls}) {}
};

using DetachedRequestTest = testing::WindowTest;

TEST_F(DetachedRequestTest, TakesItsInputsAtTheStartAndDeliversOnTheUserInterfaceThread) {
    StandInService stub;
    auto* window = platform::loadWindow<LabelWindow>();
    ASSERT_NE(window, nullptr);
    const Control label = window->control("标签1");
    Text name = "10001";
    std::thread::id workedOn;
    std::thread::id deliveredOn;

    // The address is built in the capture list, on this thread and before the call, so the work
    // owns its text. workedOn is captured by reference and read only after the reply has arrived.
    runDetachedRequest(
        [address = stub.serviceAddress() + "/vpx/user_info_ec.asp?typelog=vlid&UserName=" + name, &workedOn] {
            workedOn = std::this_thread::get_id();
            return fetchReply(address);
        },
        [label, &deliveredOn](const Text& reply) {
            deliveredOn = std::this_thread::get_id();
            // A captured value is const inside a lambda that is not mutable, so setText is called
            // on a copy of the handle.
            Control(label).setText(reply);
        },
        [label] { return label.exists(); });
    name = "10002"; // too late: the request has its input

    // qWaitFor keeps handling events, which the delivery needs to get onto this thread.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !label.text().empty(); }, 5000));
    EXPECT_EQ(label.text(), gbk("#10001#普通会员#张三"));
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    EXPECT_NE(workedOn, std::this_thread::get_id());
    EXPECT_TRUE(QTest::qWaitFor([] { return pendingDetachedRequests() == 0; }, 5000));
}

TEST_F(DetachedRequestTest, AnOutcomeIsDroppedWhenItsWindowHasGone) {
    auto* window = platform::loadWindow<LabelWindow>();
    ASSERT_NE(window, nullptr);
    const Control label = window->control("标签1");
    std::promise<void> release;
    // A shared_future can be copied, which keeps the lambda that captures it copyable.
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> worked;
    std::future<void> workDone = worked.get_future();
    bool asked = false;
    bool delivered = false;

    runDetachedRequest(
        [released, &worked] {
            released.wait();
            worked.set_value();
            return Text("late");
        },
        [&delivered](const Text&) { delivered = true; },
        [label, &asked] {
            asked = true;
            return label.exists();
        });
    // The window goes first and the work is released after it, so the question asked at the end
    // meets a label that no longer exists.
    platform::destroyWindow(window);
    settle();
    release.set_value();
    workDone.wait();

    // Waiting for the question proves that the outcome did come back; checking delivered alone
    // could pass simply by being too early.
    EXPECT_TRUE(QTest::qWaitFor([&] { return asked; }, 5000));
    EXPECT_FALSE(delivered);
    EXPECT_TRUE(QTest::qWaitFor([] { return pendingDetachedRequests() == 0; }, 5000));
}

} // namespace
} // namespace velmora::service
