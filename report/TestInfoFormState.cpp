/*
 * Keeps the report form's state in a function-local static, built on first use.
 */
#include "report/TestInfoFormState.h"

namespace velmora::report {

TestInfoFormState& testInfoFormState() {
    static TestInfoFormState state;
    return state;
}

void resetTestInfoFormState() {
    TestInfoFormState& state = testInfoFormState();
    // Members are cleared singly because the atomic flag makes the struct unassignable.
    state.testItemId = {};
    state.testInfoMode = {};
    state.testInfoBaseUrl = {};
    state.testInfoUrl = {};
    state.testInfoReply = {};
    state.testInfoDone.store(0, std::memory_order_release);
}

} // namespace velmora::report
