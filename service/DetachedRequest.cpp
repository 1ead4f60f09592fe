#include "service/DetachedRequest.h"

#include "platform/net/Threads.h"
#include "platform/net/UiThread.h"

#include <atomic>

namespace velmora::service {
namespace {

std::atomic<int> pendingRequests{0};

// A request is pending until its last holder lets go: its worker when it ends, its delivery once it has run or been
// dropped.
class PendingRequest {
public:
    PendingRequest() { ++pendingRequests; }
    ~PendingRequest() { --pendingRequests; }
    PendingRequest(const PendingRequest&) = delete;
    PendingRequest& operator=(const PendingRequest&) = delete;
};

} // namespace

int pendingDetachedRequests() {
    return pendingRequests.load();
}

void startDetachedRequest(std::function<std::function<void()>()> produce, std::function<bool()> stillWanted) {
    auto body = [produce = std::move(produce), stillWanted = std::move(stillWanted),
                 pending = std::make_shared<const PendingRequest>()]() mutable {
        std::function<void()> delivery;
        try {
            delivery = produce();
        } catch (...) {
            return; // no outcome to hand over
        }
        platform::postToUiThread([delivery = std::move(delivery), stillWanted = std::move(stillWanted), pending] {
            if (delivery && (!stillWanted || stillWanted()))
                delivery();
        });
    };
    if (!platform::startThread(body))
        body();
}

} // namespace velmora::service
