#pragma once

#include <functional>

namespace velmora::bench {

struct Timing {
    double totalMs = 0;
    // The longest time the user-interface thread went without handling its messages: the stall a user would see.
    double longestStallMs = 0;
};

// Runs `work` on the user-interface thread while a message of its own, posted anew each time it is handled, notes
// the gaps between the rounds of message handling.
Timing timeOnUiThread(const std::function<void()>& work);

} // namespace velmora::bench
