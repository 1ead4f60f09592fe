#pragma once

#include "platform/files/Clock.h"

namespace velmora::bench {

// The real clock, except that the program's designed pauses return at once: a benchmark times the program's own
// work, not the waits it asks for. Installed for its lifetime.
class InstantPauses final : public platform::Clock {
public:
    InstantPauses()
        : m_real(platform::systemClock()) {
        platform::installSystemClock(this);
    }
    ~InstantPauses() override { platform::installSystemClock(nullptr); }
    InstantPauses(const InstantPauses&) = delete;
    InstantPauses& operator=(const InstantPauses&) = delete;

    platform::DateTime now() override { return m_real.now(); }
    void pause(int) override {}

private:
    platform::Clock& m_real;
};

} // namespace velmora::bench
