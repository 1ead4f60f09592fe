#include "service/DetachedRequest.h"

#include "platform/net/Threads.h"
#include "platform/net/UiThread.h"

namespace velmora::service {

void startDetachedRequest(std::function<std::function<void()>()> produce, std::function<bool()> stillWanted) {
    auto body = [produce = std::move(produce), stillWanted = std::move(stillWanted)]() mutable {
        std::function<void()> delivery;
        try {
            delivery = produce();
        } catch (...) {
            return; // no outcome to hand over
        }
        platform::postToUiThread([delivery = std::move(delivery), stillWanted = std::move(stillWanted)] {
            if (delivery && (!stillWanted || stillWanted()))
                delivery();
        });
    };
    if (!platform::startThread(body))
        body();
}

} // namespace velmora::service
