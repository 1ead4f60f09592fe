/*
 * Opens five windows one after another and compares each with its entry in the window table. The
 * table in the test pairs a window id with a function that loads the matching class, so a row
 * whose id and class disagree shows up as a wrong caption or size.
 */
#include "account/RegisterWindow.h"
#include "app/WindowTable.h"
#include "mainwindow/AboutWindow.h"
#include "ordering/OrderWindow.h"
#include "ordering/PaymentWindow.h"
#include "platform/ui/WindowManager.h"
#include "report/TestInfoWindow.h"
#include "tests/support/WindowTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace velmora::startup {
namespace {

using platform::Text;
using platform::Window;
using testing::gbk;

using WindowDesignTest = testing::WindowTest;

TEST_F(WindowDesignTest, TheWindowsStillToComeOpenWithTheirTableCaptionAndSize) {
    const struct {
        app::WindowId id;
        // The window class is a template argument, so each row wraps its own call; nothing is
        // opened until the loop calls it.
        std::function<Window*()> load;
    } windows[] = {
        {app::WindowId::Order, [] { return platform::loadWindow<ordering::OrderWindow>(); }},
        {app::WindowId::Payment, [] { return platform::loadWindow<ordering::PaymentWindow>(); }},
        {app::WindowId::Register, [] { return platform::loadWindow<account::RegisterWindow>(); }},
        {app::WindowId::About, [] { return platform::loadWindow<mainwindow::AboutWindow>(); }},
        {app::WindowId::TestInfo, [] { return platform::loadWindow<report::TestInfoWindow>(); }},
    };
    for (const auto& w : windows) {
        const app::WindowEntry& entry = app::windowEntry(w.id);
        SCOPED_TRACE(std::string(entry.caption));
        Window* window = w.load();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->caption(), gbk(std::string(entry.caption).c_str()));
        EXPECT_EQ(window->width(), entry.width);
        EXPECT_EQ(window->height(), entry.height);
        // The left edge is one constant shared by all five windows, not a field of the entry.
        EXPECT_EQ(window->left(), app::kWindowDesignLeft);
        // Only one of these windows is open at a time; if an assertion ends the test early,
        // TearDown destroys the one left.
        platform::destroyWindow(window);
    }
}

} // namespace
} // namespace velmora::startup
