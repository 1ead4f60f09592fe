/*
 * Keeps the shared state in function-local statics, each built on its first call and handed out by
 * reference.
 */
#include "app/MemberState.h"
#include "app/WorkerHandoff.h"

namespace velmora::app {

MemberState& memberState() {
    static MemberState state;
    return state;
}

LoginAttempt& loginAttempt() {
    static LoginAttempt attempt;
    return attempt;
}

WorkerHandoff& workerHandoff() {
    static WorkerHandoff handoff;
    return handoff;
}

Text loginTypeKey(int loginType) {
    switch (loginType) {
    case 2:
        return "name";
    case 3:
        return "email";
    // Also reached by 0, the value before a login type is chosen.
    default:
        return "vlid";
    }
}

} // namespace velmora::app
