#pragma once

#include "platform/text/Text.h"

#include <atomic>

namespace velmora::report {

using platform::Text;

// The report form's state, one per process; it outlives the form until the next opening. Only the user-interface
// thread touches it: the loading worker takes its address when it starts and hands its reply back to the form, which
// stores it in testInfoReply; testInfoDone is 0 while the load is waited for.
struct TestInfoFormState {
    Text testItemId;
    Text testInfoMode;
    Text testInfoBaseUrl;
    Text testInfoUrl;
    Text testInfoReply;
    std::atomic<int> testInfoDone{0};
};

TestInfoFormState& testInfoFormState();
// Empty texts and a cleared flag, as at the start of the process.
void resetTestInfoFormState();

} // namespace velmora::report
