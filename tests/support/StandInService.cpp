/*
 * Runs the development web service inside the test process and lets tests steer when its replies
 * go out. The constructors load data and start the service, and the address methods tell the
 * program where to find it. holdNextReply ties the service to the user-interface thread: its
 * observer posts work there and blocks until that work is done.
 */
#include "tests/support/StandInService.h"

#include "app/SiteAddresses.h"
#include "platform/net/UiThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>

namespace velmora::testing {

devservice::ServiceData StandInService::repoData() {
    std::string error;
    auto data = devservice::ServiceData::load(VELMORA_DEVSERVICE_DATA, &error);
    if (!data) {
        // Records a failure without stopping the test, so the service still starts, with empty
        // data.
        ADD_FAILURE() << error;
        return {};
    }
    return *data;
}

StandInService::StandInService()
    : StandInService(repoData()) {}

StandInService::StandInService(devservice::ServiceData data)
    : m_service(std::move(data)) {
    // Port 0 lets the system pick a free port, so parallel test runs do not collide.
    if (!m_service.start(0))
        ADD_FAILURE() << "the stand-in service did not start";
}

platform::Text StandInService::serviceAddress() const {
    return platform::Text(m_service.serviceAddress());
}

platform::Text StandInService::forumAddress() const {
    return platform::Text(m_service.forumAddress());
}

void StandInService::installSiteAddresses() const {
    app::setSiteAddresses(serviceAddress(), forumAddress());
}

void StandInService::holdNextReply(const std::string& page, std::function<void()> during) {
    holdNextReply([page](const devservice::LoggedRequest& request) { return request.page == page; }, std::move(during));
}

void StandInService::holdNextReply(std::function<bool(const devservice::LoggedRequest&)> matches,
                                   std::function<void()> during) {
    // Shared because the observer must be copyable and an atomic is not; all copies then see the
    // same flag.
    auto held = std::make_shared<std::atomic<bool>>(false);
    m_service.setRequestObserver(
        [matches = std::move(matches), during = std::move(during), held](const devservice::LoggedRequest& request) {
            // exchange returns the old value: false for the first match, which is held, and true
            // for later ones, which pass. Requests that do not match never touch the flag.
            if (!matches(request) || held->exchange(true))
                return;
            auto done = std::make_shared<std::promise<void>>();
            std::future<void> ran = done->get_future();
            platform::postToUiThread([during, done] {
                during();
                done->set_value();
            });
            // Only the posted task ends this wait, so the user-interface thread must keep handling
            // messages; blocking it here would hang both sides.
            ran.wait();
        });
}

std::vector<devservice::LoggedRequest> StandInService::requestsFor(const std::string& page) const {
    std::vector<devservice::LoggedRequest> matching;
    for (auto& request : m_service.requests())
        if (request.page == page)
            matching.push_back(std::move(request));
    return matching;
}

} // namespace velmora::testing
