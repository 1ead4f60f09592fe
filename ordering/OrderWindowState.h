#pragma once

namespace velmora::ordering {

// What the order window's selections leave behind, one per process: kept when the window closes or opens again.
struct OrderWindowState {
    // The 1-based catalogue position that the last selection matched; the entry count + 1 when none matched.
    int productIndex = 0;
};

OrderWindowState& orderWindowState();

} // namespace velmora::ordering
