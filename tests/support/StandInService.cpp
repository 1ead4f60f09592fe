#include "tests/support/StandInService.h"

#include "app/SiteAddresses.h"

#include <gtest/gtest.h>

namespace velmora::testing {

devservice::ServiceData StandInService::repoData() {
    std::string error;
    auto data = devservice::ServiceData::load(VELMORA_DEVSERVICE_DATA, &error);
    if (!data) {
        ADD_FAILURE() << error;
        return {};
    }
    return *data;
}

StandInService::StandInService()
    : StandInService(repoData()) {}

StandInService::StandInService(devservice::ServiceData data)
    : m_service(std::move(data)) {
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

std::vector<devservice::LoggedRequest> StandInService::requestsFor(const std::string& page) const {
    std::vector<devservice::LoggedRequest> matching;
    for (auto& request : m_service.requests())
        if (request.page == page)
            matching.push_back(std::move(request));
    return matching;
}

} // namespace velmora::testing
