#pragma once

#include "platform/files/Clock.h"

#include <functional>
#include <vector>

namespace velmora::testing {

// A clock that stands still until told: a pause moves it on by the time asked for at once, and is recorded.
// Installed for its lifetime.
class ManualClock final : public platform::Clock {
public:
    // 2023-03-15 12:00.
    static constexpr platform::DateTime kStart{45000.5};

    ManualClock();
    ~ManualClock() override;
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    platform::DateTime now() override { return m_now; }
    void pause(int milliseconds) override;
    void advance(int milliseconds);

    // Every pause asked for, in ms.
    std::vector<int> pauses;
    // Runs at each pause, before the clock moves on.
    std::function<void()> whilePausing;

private:
    platform::DateTime m_now = kStart;
};

} // namespace velmora::testing
