#pragma once

#include <compare>

namespace velmora::platform {

// A date and time as the OLE Automation date: days since 1899-12-30 00:00, the time of day as the fraction.
struct DateTime {
    double oleDate = 0;
    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

// The local date and time.
DateTime now();
// Blocks the calling thread.
void pause(int milliseconds);

} // namespace velmora::platform
