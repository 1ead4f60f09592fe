#pragma once

#include "app/SoftwareCatalog.h"
#include "app/UserSoftwareList.h"

namespace velmora::mainwindow {

// Fetches the catalogue, refills the six category menus of the main window from it, then fetches the member's
// products; each fetch is a waited request on the user-interface thread. One load at a time: while a load or any
// other waited request is in flight it does nothing and answers false.
bool loadSoftwareLists();

// The workers of the two fetches: each sends its request to `address`, keeps the reply in `reply` and splits it,
// once, into `into`; the user-interface thread puts the reply and the lists in place.
void fetchSoftwareCatalog(const platform::Text& address, platform::Text& reply, app::CatalogReply& into);
void fetchUserSoftware(const platform::Text& address, platform::Text& reply, app::UserSoftwareList::Entries& into);

} // namespace velmora::mainwindow
