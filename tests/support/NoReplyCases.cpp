#include "tests/support/NoReplyCases.h"

#include "platform/net/Http.h"

#include <chrono>

namespace velmora::testing {

using namespace std::chrono_literals;
using devservice::FailureMode;

std::vector<NoReplyCase> noReplyCases() {
    return {
        {"TimeOut",
         [](StandInService& stand, const std::string& page) {
             // Long enough for the requests that are meant to get through, even under a sanitizer.
             platform::setHttpTimeouts({.connect = 1s, .whole = 1s, .blockingWhole = 1s});
             stand->setFailure(FailureMode::Never, page);
             return stand.serviceAddress();
         }},
        {"Refused",
         [](StandInService&, const std::string&) {
             // A second service supplies a real loopback address; once it is stopped, nobody
             // listens there, while the caller's own service keeps running.
             StandInService closed;
             const platform::Text address = closed.serviceAddress();
             closed->stop();
             return address;
         }},
        {"HttpError",
         [](StandInService& stand, const std::string& page) {
             stand->setFailure(FailureMode::ServerError, page);
             return stand.serviceAddress();
         }},
        {"OverTheSizeBound",
         [](StandInService& stand, const std::string& page) {
             // One byte over the bound, the smallest body that is too large.
             stand->setPageReply(page, std::string(platform::kMaxReplyBytes + 1, 'x'));
             return stand.serviceAddress();
         }},
    };
}

void resetNoReply() {
    // Empty braces pass the default time-outs, undoing what the TimeOut case set.
    platform::setHttpTimeouts({});
}

} // namespace velmora::testing
