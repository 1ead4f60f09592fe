#pragma once

#include "platform/text/Text.h"

#include <atomic>

namespace velmora::app {

using platform::Text;

// The slots where the user-interface thread and the worker of a waited request meet. The worker stores its result,
// then sets workerDone with release ordering; the waiter reads the result after it has seen the flag set.
struct WorkerHandoff {
    std::atomic<int> workerDone{0};
    Text loginReply;
    Text requestUrl;
    Text lastReply;
    Text countReply;
};

WorkerHandoff& workerHandoff();

} // namespace velmora::app
