#pragma once

#include <atomic>
#include <functional>

namespace velmora::service {

enum class WaitOutcome {
    Finished, // the worker has run; its results are in place
    Refused,  // a request still wanted was in flight on this flag already: nothing was done
    LetGo,    // the request's window went, and a later request took the flag meanwhile: its results are not wanted
};

// A waited request, on the user-interface thread: clears `flag`, stores the worker's inputs (`storeInputs`, when
// given), runs `worker` on a kept worker thread and handles window messages (timers and other windows keep
// running) until the worker has ended, then sets the flag and returns; it watches for the end for some tens of
// microseconds before it first sleeps for messages. The worker's end is published with release ordering, so
// whatever it stored is visible to the caller. Everything the worker touches must outlive the call.
//
// The worker writes only what its caller owns (its captures); the caller copies the results into shared state after
// Finished. That keeps the worker off the process state, which the user-interface thread may read or reset during
// the wait, and lets a request be let go without harm.
//
// Only one request per flag is wanted at a time: a second start on the same flag while one is waited for returns
// Refused without clearing the flag, storing inputs or starting a worker. A request whose `stillWanted` (asked on the
// user-interface thread) answers false, because its window has gone, no longer holds its flag: the next start lets
// it go and runs at once. The one let go still waits for its own worker to end, then answers LetGo.
//
// Window handlers run during the wait, so the caller's window may have been destroyed by the time this returns:
// the caller checks windowExists before it goes on with the window.
WaitOutcome runWaitedRequest(std::atomic<int>& flag, const std::function<void()>& storeInputs,
                             std::function<void()> worker, std::function<bool()> stillWanted = {});
WaitOutcome runWaitedRequest(std::atomic<int>& flag, std::function<void()> worker);

// True while a request still wanted is waited for on `flag`; a command that would start another one can refuse early.
bool waitedRequestInFlight(const std::atomic<int>& flag);

} // namespace velmora::service
