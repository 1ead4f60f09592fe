#include "service/WaitedRequest.h"

#include "platform/net/Threads.h"
#include "platform/net/UiThread.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace velmora::service {
namespace {

constexpr std::chrono::microseconds kWatchBeforeSleeping{60};

// Tells the processor that this is a wait: the other thread of its core, perhaps the worker, runs on undisturbed.
void relaxWhileWatching() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// Touched only on the user-interface thread.
std::vector<const std::atomic<int>*>& flagsInFlight() {
    static std::vector<const std::atomic<int>*> flags;
    return flags;
}

class InFlightMark {
public:
    explicit InFlightMark(const std::atomic<int>& flag)
        : m_flag(&flag) {
        flagsInFlight().push_back(m_flag);
    }
    ~InFlightMark() { std::erase(flagsInFlight(), m_flag); }
    InFlightMark(const InFlightMark&) = delete;
    InFlightMark& operator=(const InFlightMark&) = delete;

private:
    const std::atomic<int>* m_flag;
};

} // namespace

bool waitedRequestInFlight(const std::atomic<int>& flag) {
    const auto& flags = flagsInFlight();
    return std::find(flags.begin(), flags.end(), &flag) != flags.end();
}

WaitOutcome runWaitedRequest(std::atomic<int>& flag, const std::function<void()>& storeInputs,
                             std::function<void()> worker) {
    if (waitedRequestInFlight(flag))
        return WaitOutcome::Refused;
    const InFlightMark mark(flag);

    flag.store(0, std::memory_order_release);
    if (storeInputs)
        storeInputs();
    auto work = [worker = std::move(worker)] {
        try {
            if (worker)
                worker();
        } catch (...) {
            // The flag is set on every path, or the wait would never end.
        }
    };
    // The worker's last act; the wake-up ends the wait at once instead of at the next message.
    auto done = [&flag] {
        flag.store(1, std::memory_order_release);
        platform::wakeUiThread();
    };
    if (!platform::runOnKeptWorker(work, done)) {
        // No thread to be had: the request blocks here, but it still ends.
        work();
        done();
    }

    // A reply from close by comes within a fraction of a millisecond: watching the flag for a moment first saves
    // going to sleep for it, which costs as much as the watch again in the wake-up.
    const auto watchUntil = std::chrono::steady_clock::now() + kWatchBeforeSleeping;
    while (flag.load(std::memory_order_acquire) == 0 && std::chrono::steady_clock::now() < watchUntil)
        relaxWhileWatching();
    while (flag.load(std::memory_order_acquire) == 0)
        platform::processMessagesWaiting();
    return WaitOutcome::Finished;
}

WaitOutcome runWaitedRequest(std::atomic<int>& flag, std::function<void()> worker) {
    return runWaitedRequest(flag, {}, std::move(worker));
}

} // namespace velmora::service
