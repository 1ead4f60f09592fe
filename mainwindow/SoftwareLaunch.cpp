/*
 * Turns a click on a category menu into a started program, a download notice or an order offer.
 * launchSoftware looks up the product and the right to use it, then either builds the command line
 * and runs it or hands over to offerSoftwareOrder. The lookups are given a test for the window's
 * existence, and the window is tested again before it is used.
 */
#include "mainwindow/SoftwareLaunch.h"

#include "app/CatalogLookup.h"
#include "app/MemberState.h"
#include "mainwindow/MainWindow.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "platform/files/SystemDesktop.h"
#include "platform/text/Numbers.h"
#include "platform/text/TextOps.h"
#include "platform/ui/UserDialogs.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/Hyperlink.h"
#include "service/Address.h"

namespace velmora::mainwindow {
namespace {

using namespace platform;

// The lowest price that needs the product to be owned.
constexpr int kLowestPaidPrice = 2;

} // namespace

void launchSoftware(MainWindow& window, const RollMenu& menu) {
    const int productNumber = menu.itemValue(menu.clickedItem());
    const auto windowStays = [&window] { return windowExists(&window); };

    const std::optional<app::CatalogEntry> found = app::findCatalogEntry(productNumber, windowStays);
    if (!found)
        return;
    // The owned list is asked only when the price does not settle it: a price of 1 passes at once,
    // a price of 2 needs an owned product.
    const bool allowed = toInt32(textToNumber(found->price)) < kLowestPaidPrice ||
                         app::findOwnedProduct(productNumber, windowStays).has_value();
    // The window may have gone during the lookups, and the reference must not be used then.
    if (!windowExists(&window))
        return;
    if (!allowed) {
        offerSoftwareOrder(window, *found);
        return;
    }

    // Looked for as the catalogue names it, started trimmed.
    if (fileExists(programFolder() + "\\" + found->programFile)) {
        runProgram(catalogProgramCommandLine(*found));
        return;
    }
    // A window that stays on top could cover the message box.
    window.setAlwaysOnTop(false);
    messageBox("文件不存在，请到下面地址下载!\r\n"_gbk + found->downloadUrl, MessageIcon::Error, MessageButtons::Ok);
    window.setAlwaysOnTop(true);
}

void offerSoftwareOrder(MainWindow& window, const app::CatalogEntry& entry) {
    window.setAlwaysOnTop(false);
    const MessageAnswer answer =
        messageBox("您还没有订购本产品，是否现在定购！"_gbk, MessageIcon::Warning, MessageButtons::YesNo);
    // The window can go while the question is open, so it is tested before its link control is
    // fetched.
    if (answer == MessageAnswer::Yes && windowExists(&window)) {
        Hyperlink link = window.control<Hyperlink>(MainControls::kShopLink);
        link.setAddress(service::buildAddress(app::memberState().serverBase, "/shop_view.asp",
                                              {{"id", valueToText(entry.entryId)}}));
        if (!openInBrowser(link.address()))
            messageBox("无法打开网页浏览器，请在浏览器中打开下面的地址：\r\n"_gbk + link.address(), MessageIcon::Error,
                       MessageButtons::Ok);
    }
    window.setAlwaysOnTop(true);
}

Text catalogProgramCommandLine(const app::CatalogEntry& entry) {
    const app::MemberState& member = app::memberState();
    // Blanks around each part are trimmed, but the separators stay: empty arguments leave two
    // blanks between the program and the member's name.
    return programFolder() + "\\" + trimBlanks(entry.programFile) + " " + trimBlanks(entry.programArgs) + " " +
           trimBlanks(member.userName) + " " + app::loginTypeKey(member.loginType) + " 0";
}

} // namespace velmora::mainwindow
