/*
 * Measures one call in two ways: its total time, and the longest gap between runs of a message
 * that reposts itself whenever the call lets the user-interface thread handle messages.
 */
#include "bench/StallProbe.h"

#include "platform/net/UiThread.h"

#include <algorithm>
#include <chrono>
#include <memory>

namespace velmora::bench {

Timing timeOnUiThread(const std::function<void()>& work) {
    using Clock = std::chrono::steady_clock;
    auto last = std::make_shared<Clock::time_point>(Clock::now());
    auto longest = std::make_shared<double>(0);
    auto round = std::make_shared<std::function<void()>>();
    *round = [last, longest, next = std::weak_ptr(round)] {
        const auto now = Clock::now();
        *longest = std::max(*longest, std::chrono::duration<double, std::milli>(now - *last).count());
        *last = now;
        if (const auto again = next.lock())
            platform::postToUiThread(*again);
    };
    platform::postToUiThread(*round);
    const auto start = Clock::now();
    work();
    const auto end = Clock::now();
    // This drops the last lasting strong reference, so a message still queued finds next.lock()
    // empty, posts nothing more and the chain ends.
    round.reset();
    *longest = std::max(*longest, std::chrono::duration<double, std::milli>(end - *last).count());
    return {std::chrono::duration<double, std::milli>(end - start).count(), *longest};
}

} // namespace velmora::bench
