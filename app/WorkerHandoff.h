#pragma once

#include "platform/text/Text.h"

#include <atomic>

namespace velmora::app {

using platform::Text;

// The slots of the waited requests on workerDone, written and read on the user-interface thread only: a worker hands
// its reply to the request that waits for it, which stores it here once the worker has ended. workerDone is 0 while a
// request is waited for and 1 once its results are in place.
struct WorkerHandoff {
    std::atomic<int> workerDone{0};
    Text loginReply;
    Text requestUrl;
    Text lastReply;
    Text countReply;
};

WorkerHandoff& workerHandoff();

} // namespace velmora::app
