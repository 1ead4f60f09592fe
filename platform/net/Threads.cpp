#include "platform/net/Threads.h"

#include <system_error>
#include <thread>

namespace velmora::platform {

bool startThread(std::function<void()> routine) {
    try {
        std::thread([routine = std::move(routine)] {
            try {
                routine();
            } catch (...) {
                // A detached thread has nobody to report to.
            }
        }).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

} // namespace velmora::platform
