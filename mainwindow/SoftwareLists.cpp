#include "mainwindow/SoftwareLists.h"

#include "app/MemberState.h"
#include "app/WorkerHandoff.h"
#include "mainwindow/CategoryNames.h"
#include "mainwindow/MainWindow.h"
#include "platform/net/UiThread.h"
#include "platform/text/Numbers.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/RollMenu.h"
#include "service/Address.h"
#include "service/Reply.h"
#include "service/WaitedRequest.h"

#include <array>

namespace velmora::mainwindow {
namespace {

using platform::RollMenu;
using platform::Text;
using platform::TextList;

constexpr std::size_t kCategoryCount = std::size(kCategoryNames);

// A load pumps messages while it fills the menus too, when no request is in flight; this keeps a second one out.
bool loadInProgress = false;

class LoadInProgress {
public:
    LoadInProgress() { loadInProgress = true; }
    ~LoadInProgress() { loadInProgress = false; }
    LoadInProgress(const LoadInProgress&) = delete;
    LoadInProgress& operator=(const LoadInProgress&) = delete;
};

void fillCategoryMenus(const Text& catalogReply) {
    static const std::array<Text, kCategoryCount> categories = [] {
        std::array<Text, kCategoryCount> texts;
        for (std::size_t i = 0; i < kCategoryCount; ++i)
            texts[i] = Text::fromUtf8(kCategoryNames[i].category);
        return texts;
    }();
    // Handles, not the window: the window may go while messages are handled, and then the handles do nothing.
    std::array<RollMenu, kCategoryCount> menus;
    const MainWindow* window = platform::findWindow<MainWindow>();
    for (std::size_t i = 0; i < kCategoryCount; ++i)
        menus[i] = window ? window->control<RollMenu>(kCategoryNames[i].menu) : RollMenu();

    const TextList records = service::splitRecords(catalogReply);
    for (RollMenu& menu : menus)
        menu.removeItems(-1);
    for (const Text& record : records) {
        const TextList fields = service::splitFields(record);
        if (fields.size() >= 6) {
            const Text& category = platform::pieceAt(fields, 6);
            for (std::size_t i = 0; i < kCategoryCount; ++i) {
                if (category != categories[i])
                    continue;
                const int value = platform::toInt32(platform::textToNumber(platform::pieceAt(fields, 5)));
                menus[i].addItem(platform::pieceAt(fields, 4), 0, 1, 1, value);
                break;
            }
        }
        platform::processMessages();
    }
}

} // namespace

void fetchSoftwareCatalog() {
    app::WorkerHandoff& handoff = app::workerHandoff();
    handoff.lastReply = service::fetchReply(handoff.requestUrl);
    app::softwareCatalog().replace(app::SoftwareCatalog::parseReply(handoff.lastReply));
}

void fetchUserSoftware() {
    app::WorkerHandoff& handoff = app::workerHandoff();
    handoff.lastReply = service::fetchReply(handoff.requestUrl);
    app::userSoftwareList().replace(app::UserSoftwareList::parseReply(handoff.lastReply));
}

bool loadSoftwareLists() {
    app::WorkerHandoff& handoff = app::workerHandoff();
    if (loadInProgress || service::waitedRequestInFlight(handoff.workerDone))
        return false;
    const LoadInProgress guard;

    const auto storeCatalogAddress = [&handoff] {
        handoff.requestUrl = service::buildAddress(app::memberState().serverBase, "/vpx/list_soft.asp");
    };
    if (service::runWaitedRequest(handoff.workerDone, storeCatalogAddress, fetchSoftwareCatalog) !=
        service::WaitOutcome::Finished)
        return false;
    // A copy: messages are handled while the menus fill.
    const Text catalogReply = handoff.lastReply;
    fillCategoryMenus(catalogReply);

    const auto storeUserSoftwareAddress = [&handoff] {
        const app::MemberState& member = app::memberState();
        handoff.requestUrl =
            service::buildAddress(member.serverBase, "/vpx/user_soft.asp", {{"soft_user", member.userName}});
    };
    return service::runWaitedRequest(handoff.workerDone, storeUserSoftwareAddress, fetchUserSoftware) ==
           service::WaitOutcome::Finished;
}

} // namespace velmora::mainwindow
