/*
 * Keeps a test clock that moves only through advance.
 */
#include "tests/support/ManualClock.h"

namespace velmora::testing {

ManualClock::ManualClock() {
    platform::installSystemClock(this);
}

ManualClock::~ManualClock() {
    platform::installSystemClock(nullptr);
}

void ManualClock::pause(int milliseconds) {
    pauses.push_back(milliseconds);
    // The hook sees the pause already recorded but the time still unchanged.
    if (whilePausing)
        whilePausing();
    advance(milliseconds);
}

void ManualClock::advance(int milliseconds) {
    // The date counts days, so 43200000 ms adds 0.5.
    m_now.oleDate += milliseconds / 86400000.0;
}

} // namespace velmora::testing
