#pragma once

#include "tests/support/ManualClock.h"
#include "tests/support/RecordingDesktop.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstddef>

namespace velmora::testing {

// A window test: the real windows on the offscreen platform, a program folder of its own, the recording desktop,
// a clock that moves only when told, timers that tick only when the test ticks them, and fresh process state.
// Whatever windows are left are destroyed afterwards.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A path inside the program folder, joined the way the program joins it.
    Text programPath(const char* fileName) const;
    // Lets queued and deferred work run.
    static void settle();
    // Handles messages until `count` message boxes have been shown, or answers false after ten seconds: detached
    // replies arrive on their own time.
    bool waitForMessageBoxes(std::size_t count) const;

    QTemporaryDir folder;
    RecordingDesktop desktop;
    ManualClock clock;
};

// A GBK text from a UTF-8 literal.
inline Text gbk(const char* utf8) {
    return Text::fromUtf8(utf8);
}

} // namespace velmora::testing
