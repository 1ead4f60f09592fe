#pragma once

#include "platform/text/Text.h"

#include <atomic>

namespace velmora::report {

using platform::Text;

// The report form's state, one per process; it outlives the form until the next opening. The loading worker reads
// testInfoUrl and writes testInfoReply, then sets testInfoDone with release ordering.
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
