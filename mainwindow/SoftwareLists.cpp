/*
 * Loads the catalogue and then the member's owned products, each with a waited request whose
 * worker fetches and parses into locals. The user-interface thread puts each result into its
 * shared list after the request has finished, and fills the category menus between the two
 * requests. Messages are handled during the fill, so the load guards itself against being started
 * again and looks after menus whose window may go.
 */
#include "mainwindow/SoftwareLists.h"

#include "app/MemberState.h"
#include "app/WorkerHandoff.h"
#include "mainwindow/CategoryNames.h"
#include "mainwindow/MainWindow.h"
#include "platform/net/UiThread.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/RollMenu.h"
#include "service/Address.h"
#include "service/Reply.h"
#include "service/WaitedRequest.h"

#include <algorithm>
#include <array>

namespace velmora::mainwindow {
namespace {

using platform::RollMenu;
using platform::Text;

// Category texts and menu handles share this table's index, so a row's category and menu must stay
// together.
constexpr std::size_t kCategoryCount = std::size(kCategoryNames);

// A load pumps messages while it fills the menus too, when no request is in flight; this keeps a second one out.
bool loadInProgress = false;

// Holds the flag for one load and clears it on every return path, the early ones included. Copying
// is deleted because a copy's destructor would clear the flag while the load still runs.
class LoadInProgress {
public:
    LoadInProgress() { loadInProgress = true; }
    ~LoadInProgress() { loadInProgress = false; }
    LoadInProgress(const LoadInProgress&) = delete;
    LoadInProgress& operator=(const LoadInProgress&) = delete;
};

// Messages are handled after every record of the reply, as each one is taken.
void fillCategoryMenus(const std::vector<std::optional<app::CatalogListing>>& listings) {
    // Converted once, on the first call, and kept for later fills.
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

    for (RollMenu& menu : menus)
        menu.removeItems(-1);
    for (const std::optional<app::CatalogListing>& listing : listings) {
        if (listing) {
            // The position found is also the menu's index: a match at 2 adds the item to menus[2].
            // A listing whose category is not in the table gets no item, though its entry stays in
            // the catalogue.
            const auto category = std::find(categories.begin(), categories.end(), listing->category);
            if (category != categories.end())
                menus[static_cast<std::size_t>(category - categories.begin())].addItem(listing->productName, 0, 1, 1,
                                                                                       listing->productNumber);
        }
        platform::processMessages();
    }
}

} // namespace

void fetchSoftwareCatalog(const Text& address, Text& reply, app::CatalogReply& into) {
    reply = service::fetchReply(address);
    into = app::SoftwareCatalog::parseReply(reply);
}

void fetchUserSoftware(const Text& address, Text& reply, app::UserSoftwareList::Entries& into) {
    reply = service::fetchReply(address);
    into = app::UserSoftwareList::parseReply(reply);
}

bool loadSoftwareLists() {
    app::WorkerHandoff& handoff = app::workerHandoff();
    // Two tests are needed: the flag covers the stretch between the requests, and the second test
    // covers a waited request started by other code. Either one ends the call before anything is
    // changed.
    if (loadInProgress || service::waitedRequestInFlight(handoff.workerDone))
        return false;
    const LoadInProgress guard;

    // The workers write only the locals here; the shared slots are set on this thread once each one has ended.
    const Text catalogAddress = service::buildAddress(app::memberState().serverBase, "/vpx/list_soft.asp");
    Text reply;
    app::CatalogReply catalog;
    // The worker gets its own copy of the address, while reply and catalog are filled by reference
    // and read only after Finished. Any other outcome leaves the shared lists and the menus as
    // they were.
    if (service::runWaitedRequest(
            handoff.workerDone, [&handoff, &catalogAddress] { handoff.requestUrl = catalogAddress; },
            [catalogAddress, &reply, &catalog] { fetchSoftwareCatalog(catalogAddress, reply, catalog); }) !=
        service::WaitOutcome::Finished)
        return false;
    handoff.lastReply = std::move(reply);
    // Goes in before the menus are filled, so messages handled during the fill already meet the
    // new catalogue. Only entries is moved out; listings is still whole for the next call.
    app::softwareCatalog().replace(std::move(catalog.entries));
    fillCategoryMenus(catalog.listings);

    const app::MemberState& member = app::memberState();
    // Built after the first request and the fill, so it takes the member's name as it stands now.
    const Text ownedAddress =
        service::buildAddress(member.serverBase, "/vpx/user_soft.asp", {{"soft_user", member.userName}});
    app::UserSoftwareList::Entries owned;
    // A failure here returns false with the new catalogue and menus already in place and the owned
    // list still the earlier one. The moved-from reply can be used again because the fetch assigns
    // it anew.
    if (service::runWaitedRequest(
            handoff.workerDone, [&handoff, &ownedAddress] { handoff.requestUrl = ownedAddress; },
            [ownedAddress, &reply, &owned] { fetchUserSoftware(ownedAddress, reply, owned); }) !=
        service::WaitOutcome::Finished)
        return false;
    handoff.lastReply = std::move(reply);
    app::userSoftwareList().replace(std::move(owned));
    return true;
}

} // namespace velmora::mainwindow
