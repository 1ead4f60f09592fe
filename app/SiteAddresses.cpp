/*
 * Keeps two site addresses that start from build-time macros and can be replaced while the program
 * runs.
 */
#include "app/SiteAddresses.h"

namespace velmora::app {
namespace {

platform::Text& serviceAddress() {
    static platform::Text address(VELMORA_SERVICE_ADDRESS);
    return address;
}

platform::Text& forumAddress() {
    static platform::Text address(VELMORA_FORUM_ADDRESS);
    return address;
}

} // namespace

const platform::Text& serviceSiteAddress() {
    return serviceAddress();
}

const platform::Text& forumSiteAddress() {
    return forumAddress();
}

// Assigns in place, so references handed out earlier show the new addresses. Nothing locks, so no
// other thread may be reading.
void setSiteAddresses(const platform::Text& service, const platform::Text& forum) {
    serviceAddress() = service;
    forumAddress() = forum;
}

} // namespace velmora::app
