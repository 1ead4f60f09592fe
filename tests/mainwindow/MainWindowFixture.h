/*
 * Sets up what the main window tests have in common: a local service, the member state that points
 * to it, and a skin colours file. SetUp() does this before any window exists, because the window
 * contacts the service and takes its colours while it is being created. Tests then call
 * openMainWindow() themselves, and markLoggedIn() if they need a logged-in member.
 */
#pragma once

#include "app/ColorScheme.h"
#include "app/MemberState.h"
#include "mainwindow/MainWindow.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/RollMenu.h"
#include "tests/support/ReplyBuilder.h"
#include "tests/support/StandInService.h"
#include "tests/support/WindowTest.h"

#include <string>
#include <vector>

namespace velmora::mainwindow {

using platform::Text;
using testing::gbk;
using testing::ReplyBuilder;

// The skin colour the login window would have written.
inline constexpr platform::Color kSkinBack = 0x00fff6eb;

// The main window against the stand-in service, with the skin colours file in place.
class MainWindowFixture : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        stand.installSiteAddresses();
        app::memberState().serverBase = stand.serviceAddress();
        app::memberState().loginType = 1;
        // Written before the window opens; a test that wants other colours replaces the file
        // between SetUp() and openMainWindow().
        app::ColorScheme::write(kSkinBack, 0x00fffbf7, 0x00c6a487);
    }

    MainWindow* openMainWindow() {
        auto* window = platform::loadWindow<MainWindow>();
        // ASSERT cannot be used in a function that returns a value, so null is reported here and
        // still handed to the caller.
        EXPECT_NE(window, nullptr);
        return window;
    }
    // What a successful login leaves behind.
    static void markLoggedIn(const char* userName) {
        // Changes only the shared state: no request is sent, and an open window stays in the view
        // it has.
        app::MemberState& member = app::memberState();
        member.userName = gbk(userName);
        member.loggedIn = 1;
        member.everLoggedIn = 1;
    }
    static platform::RollMenu rollMenu(const MainWindow& window, const char* name) {
        return window.control<platform::RollMenu>(name);
    }
    // Gives caption and value pairs in the menu's order; a menu without items gives an empty list.
    static std::vector<std::pair<Text, int>> menuItems(const MainWindow& window, const char* name) {
        std::vector<std::pair<Text, int>> items;
        const platform::RollMenu menu = rollMenu(window, name);
        for (int i = 0; i < menu.itemCount(); ++i)
            items.emplace_back(menu.itemCaption(i), menu.itemValue(i));
        return items;
    }
    std::vector<devservice::LoggedRequest> requestsFor(const std::string& page) const {
        return stand.requestsFor(page);
    }

    testing::StandInService stand;
};

} // namespace velmora::mainwindow
