#pragma once

#include "app/ColorScheme.h"
#include "app/MemberState.h"
#include "mainwindow/MainWindow.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/RollMenu.h"
#include "service/Reply.h"
#include "tests/support/StandInService.h"
#include "tests/support/WindowTest.h"

#include <map>
#include <string>
#include <vector>

namespace velmora::mainwindow {

using platform::Text;
using testing::gbk;

// The skin colour the login window would have written.
inline constexpr platform::Color kSkinBack = 0x00fff6eb;

// Catalogue and member's-software replies as the service words them, for cases its data cannot produce.
class ReplyBuilder {
public:
    // A record of `count` fields "f1", "f2", ..., with the given positions (1-based, UTF-8) replaced.
    static Text record(int count, const std::map<int, std::string>& fields = {}) {
        Text joined;
        for (int position = 1; position <= count; ++position) {
            if (position > 1)
                joined += service::FieldSeparator;
            const auto given = fields.find(position);
            if (given == fields.end())
                joined += Text("f") + Text(std::to_string(position));
            else
                joined += gbk(given->second.c_str());
        }
        return joined;
    }
    // A catalogue record of 22 fields.
    static Text product(int id, const std::string& number, const std::string& category, const std::string& name,
                        const std::map<int, std::string>& more = {}) {
        std::map<int, std::string> fields = more;
        fields[1] = std::to_string(id);
        fields[4] = name;
        fields[5] = number;
        fields[6] = category;
        return record(22, fields);
    }
    static Text join(const std::vector<Text>& records) {
        Text reply;
        bool first = true;
        for (const Text& one : records) {
            if (!first)
                reply += service::RecordSeparator;
            first = false;
            reply += one;
        }
        return reply;
    }
};

// The main window against the stand-in service, with the skin colours file in place.
class MainWindowFixture : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        stand.installSiteAddresses();
        app::memberState().serverBase = stand.serviceAddress();
        app::memberState().loginType = 1;
        app::ColorScheme::write(kSkinBack, 0x00fffbf7, 0x00c6a487);
    }

    MainWindow* openMainWindow() {
        auto* window = platform::loadWindow<MainWindow>();
        EXPECT_NE(window, nullptr);
        return window;
    }
    // What a successful login leaves behind.
    static void markLoggedIn(const char* userName) {
        app::MemberState& member = app::memberState();
        member.userName = gbk(userName);
        member.loggedIn = 1;
        member.everLoggedIn = 1;
    }
    static platform::RollMenu rollMenu(const MainWindow& window, const char* name) {
        return window.control<platform::RollMenu>(name);
    }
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
