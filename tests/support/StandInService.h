#pragma once

#include "platform/text/Text.h"
#include "tools/devservice/DevService.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora::testing {

// The stand-in web service in this process, on a free loopback port, with the repo's data unless given other data.
class StandInService {
public:
    StandInService();
    explicit StandInService(devservice::ServiceData data);

    devservice::DevService& service() { return m_service; }
    devservice::DevService* operator->() { return &m_service; }
    // The address of the service's web site and of its forum site, as the program holds them.
    platform::Text serviceAddress() const;
    platform::Text forumAddress() const;
    // Points the program's built-in site addresses at this service.
    void installSiteAddresses() const;
    // The requests so far whose page is `page`.
    std::vector<devservice::LoggedRequest> requestsFor(const std::string& page) const;
    // Holds the reply to the next request of `page` back until `during` has run on the user-interface thread, which
    // handles messages while it waits for that reply: what `during` does happens while the request is in flight,
    // without a race against the reply. Takes the place of any request observer.
    void holdNextReply(const std::string& page, std::function<void()> during);
    // The same for the next request that `matches` picks.
    void holdNextReply(std::function<bool(const devservice::LoggedRequest&)> matches, std::function<void()> during);

    // The repo's data file.
    static devservice::ServiceData repoData();

private:
    devservice::DevService m_service;
};

} // namespace velmora::testing
