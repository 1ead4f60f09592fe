#pragma once

#include <compare>

namespace velmora::platform {

// A date and time as the OLE Automation date: days since 1899-12-30 00:00, the time of day as the fraction.
struct DateTime {
    double oleDate = 0;
    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

// The time the program reads and waits for. Tests install a double that moves only when told, so that nothing
// they run sleeps.
class Clock {
public:
    virtual ~Clock() = default;
    // The local date and time.
    virtual DateTime now() = 0;
    // Blocks the calling thread.
    virtual void pause(int milliseconds) = 0;
};

Clock& systemClock();
// nullptr puts the real clock back.
void installSystemClock(Clock* clock);

DateTime now();
void pause(int milliseconds);

} // namespace velmora::platform
