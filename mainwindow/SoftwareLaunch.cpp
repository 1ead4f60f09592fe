#include "mainwindow/SoftwareLaunch.h"

#include "app/MemberState.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SoftwareLists.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "platform/files/SystemDesktop.h"
#include "platform/net/UiThread.h"
#include "platform/text/Numbers.h"
#include "platform/ui/UserDialogs.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/Hyperlink.h"
#include "service/Address.h"

namespace velmora::mainwindow {
namespace {

using namespace platform;

// The lowest price that needs the product to be owned.
constexpr int kLowestPaidPrice = 2;

// Handles waiting messages; false when that took the window away.
bool pumpMessages(const MainWindow& window) {
    processMessages();
    return windowExists(&window);
}

} // namespace

void launchSoftware(MainWindow& window, const RollMenu& menu) {
    const int productNumber = menu.itemValue(menu.clickedItem());

    std::optional<app::CatalogEntry> found;
    for (const app::CatalogEntry& entry : *app::softwareCatalog().snapshot()) {
        if (entry.productNumber == productNumber) {
            found = entry;
            break;
        }
        if (!pumpMessages(window))
            return;
    }
    if (!found)
        return;

    bool allowed = toInt32(textToNumber(found->price)) < kLowestPaidPrice;
    if (!allowed) {
        for (const app::UserSoftwareEntry& owned : *app::userSoftwareList().snapshot()) {
            if (owned.ownedProductNumber == productNumber) {
                allowed = true;
                break;
            }
            if (!pumpMessages(window))
                return;
        }
    }
    if (!allowed) {
        offerSoftwareOrder(window, *found);
        return;
    }

    // Looked for as the catalogue names it, started trimmed.
    if (fileExists(programFolder() + "\\" + found->programFile)) {
        runProgram(catalogProgramCommandLine(*found));
        return;
    }
    window.setAlwaysOnTop(false);
    messageBox("文件不存在，请到下面地址下载!\r\n"_gbk + found->downloadUrl, MessageIcon::Error, MessageButtons::Ok);
    window.setAlwaysOnTop(true);
}

void offerSoftwareOrder(MainWindow& window, const app::CatalogEntry& entry) {
    window.setAlwaysOnTop(false);
    const MessageAnswer answer =
        messageBox("您还没有订购本产品，是否现在定购！"_gbk, MessageIcon::Warning, MessageButtons::YesNo);
    if (answer == MessageAnswer::Yes && windowExists(&window)) {
        Hyperlink link = window.control<Hyperlink>(MainControls::kShopLink);
        link.setAddress(service::buildAddress(app::memberState().serverBase, "/shop_view.asp",
                                              {{"id", valueToText(entry.entryId)}}));
        openInBrowser(link.address());
    }
    window.setAlwaysOnTop(true);
}

Text catalogProgramCommandLine(const app::CatalogEntry& entry) {
    const app::MemberState& member = app::memberState();
    return programFolder() + "\\" + trimBlanks(entry.programFile) + " " + trimBlanks(entry.programArgs) + " " +
           trimBlanks(member.userName) + " " + app::loginTypeKey(member.loginType) + " 0";
}

} // namespace velmora::mainwindow
