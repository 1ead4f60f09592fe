#pragma once

#include <atomic>
#include <functional>

namespace velmora::service {

enum class WaitOutcome {
    Finished, // the worker has run and set the flag; its results are in place
    Refused,  // a request on this flag was in flight already: nothing was done
};

// A waited request, on the user-interface thread: clears `flag`, stores the worker's inputs (`storeInputs`, when
// given), runs `worker` on a kept worker thread and handles window messages (timers and other windows keep
// running) until the flag is set, then returns; it watches the flag for some tens of microseconds before it first
// sleeps for messages. The flag is set once `worker` has returned or thrown, with release
// ordering, so whatever the worker stored is visible to the caller. `flag` and everything the worker touches must
// outlive the worker.
//
// Only one request per flag is in flight: a second start on the same flag while one is waited for returns Refused
// without clearing the flag, storing inputs or starting a worker.
//
// Window handlers run during the wait, so the caller's window may have been destroyed by the time this returns:
// the caller checks windowExists before it goes on with the window.
WaitOutcome runWaitedRequest(std::atomic<int>& flag, const std::function<void()>& storeInputs,
                             std::function<void()> worker);
WaitOutcome runWaitedRequest(std::atomic<int>& flag, std::function<void()> worker);

// True while a waited request on `flag` is in flight; a command that would start another one can refuse early.
bool waitedRequestInFlight(const std::atomic<int>& flag);

} // namespace velmora::service
