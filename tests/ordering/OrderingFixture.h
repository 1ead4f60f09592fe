#pragma once

#include "app/CatalogEntry.h"
#include "app/ColorScheme.h"
#include "app/MemberState.h"
#include "app/SoftwareCatalog.h"
#include "platform/ui/UserDialogs.h"
#include "service/DetachedRequest.h"
#include "service/Reply.h"
#include "tests/support/StandInService.h"
#include "tests/support/WindowTest.h"

#include <QTest>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace velmora::ordering {

using platform::Text;
using testing::gbk;

// The skin colour the login window would have written.
inline constexpr platform::Color kSkinBack = 0x00fff6eb;

// Shows message boxes through the recording desktop, and notes each one that did not come from the user-interface
// thread.
class UiThreadDialogs final : public platform::UserDialogs {
public:
    explicit UiThreadDialogs(testing::RecordingDesktop& desktop)
        : m_desktop(desktop) {
        platform::installUserDialogs(this);
    }
    ~UiThreadDialogs() override { platform::installUserDialogs(&m_desktop); }
    UiThreadDialogs(const UiThreadDialogs&) = delete;
    UiThreadDialogs& operator=(const UiThreadDialogs&) = delete;

    int fromOtherThreads = 0;

    platform::MessageAnswer messageBox(const platform::MessageBoxRequest& request) override {
        if (std::this_thread::get_id() != m_uiThread)
            ++fromOtherThreads;
        return m_desktop.messageBox(request);
    }
    void popupNotice(const platform::NoticeRequest& request) override { m_desktop.popupNotice(request); }
    int screenWidth() override { return m_desktop.screenWidth(); }
    platform::PointerPosition pointerPosition() override { return m_desktop.pointerPosition(); }

private:
    testing::RecordingDesktop& m_desktop;
    std::thread::id m_uiThread = std::this_thread::get_id();
};

// The ordering windows against the stand-in service, for the member 张三, with the skin colours file in place.
class OrderingFixture : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        stand.installSiteAddresses();
        app::MemberState& member = app::memberState();
        member.serverBase = stand.serviceAddress();
        member.userName = gbk("张三");
        app::ColorScheme::write(kSkinBack, 0x00fffbf7, 0x00c6a487);
    }
    void TearDown() override {
        EXPECT_EQ(dialogs.fromOtherThreads, 0);
        WindowTest::TearDown();
    }

    static app::CatalogEntry product(int number, const char* category, const char* name, const char* picturePath = "") {
        app::CatalogEntry entry;
        entry.productNumber = number;
        entry.category = gbk(category);
        entry.productName = gbk(name);
        entry.picturePath = gbk(picturePath);
        entry.price = Text(std::to_string(number % 50));
        return entry;
    }
    static void setCatalogue(std::vector<app::CatalogEntry> entries) {
        app::softwareCatalog().replace(std::move(entries));
    }
    // The stand-in's own catalogue, as a catalogue fetch would leave it.
    void takeStandInCatalogue() const {
        const Text reply = service::fetchReply(stand.serviceAddress() + "/vpx/list_soft.asp");
        setCatalogue(app::SoftwareCatalog::parseReply(reply).entries);
    }

    // Waits until every detached request has ended and handed over its outcome, and the outcome has arrived.
    static bool waitForDetachedRequests() {
        return QTest::qWaitFor([] { return service::pendingDetachedRequests() == 0; }, 10000);
    }

    testing::StandInService stand;
    UiThreadDialogs dialogs{desktop};
};

} // namespace velmora::ordering
