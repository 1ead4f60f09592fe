#include "service/WaitedRequest.h"

#include "platform/net/Threads.h"
#include "platform/net/UiThread.h"

#include <algorithm>
#include <chrono>
#include <memory>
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

struct InFlight {
    const std::atomic<int>* flag;
    std::function<bool()> stillWanted;
    bool letGo = false;
};

// Touched only on the user-interface thread.
std::vector<std::shared_ptr<InFlight>>& requestsInFlight() {
    static std::vector<std::shared_ptr<InFlight>> requests;
    return requests;
}

bool stillWanted(const InFlight& request) {
    return !request.stillWanted || request.stillWanted();
}

class InFlightMark {
public:
    InFlightMark(const std::atomic<int>& flag, std::function<bool()> stillWanted)
        : m_request(std::make_shared<InFlight>(InFlight{&flag, std::move(stillWanted)})) {
        requestsInFlight().push_back(m_request);
    }
    ~InFlightMark() { std::erase(requestsInFlight(), m_request); }
    InFlightMark(const InFlightMark&) = delete;
    InFlightMark& operator=(const InFlightMark&) = delete;

    bool letGo() const { return m_request->letGo; }

private:
    std::shared_ptr<InFlight> m_request;
};

// The requests on `flag` whose windows have gone stop holding it.
void letGoUnwanted(const std::atomic<int>& flag) {
    std::erase_if(requestsInFlight(), [&flag](const std::shared_ptr<InFlight>& request) {
        if (request->flag != &flag || stillWanted(*request))
            return false;
        request->letGo = true;
        return true;
    });
}

} // namespace

bool waitedRequestInFlight(const std::atomic<int>& flag) {
    // A copy: a stillWanted answer must not find the list changing under it.
    const std::vector<std::shared_ptr<InFlight>> requests = requestsInFlight();
    return std::any_of(requests.begin(), requests.end(), [&flag](const std::shared_ptr<InFlight>& request) {
        return request->flag == &flag && stillWanted(*request);
    });
}

WaitOutcome runWaitedRequest(std::atomic<int>& flag, const std::function<void()>& storeInputs,
                             std::function<void()> worker, std::function<bool()> stillWanted) {
    if (waitedRequestInFlight(flag))
        return WaitOutcome::Refused;
    letGoUnwanted(flag);
    const InFlightMark mark(flag, std::move(stillWanted));

    flag.store(0, std::memory_order_release);
    if (storeInputs)
        storeInputs();
    auto work = [worker = std::move(worker)] {
        try {
            if (worker)
                worker();
        } catch (...) {
            // The wait ends on every path, or it would never end.
        }
    };
    // Each request has a done mark of its own: a worker let go that ends late must not end a later request's wait.
    auto ended = std::make_shared<std::atomic<int>>(0);
    // The worker's last act; the wake-up ends the wait at once instead of at the next message.
    auto done = [ended] {
        ended->store(1, std::memory_order_release);
        platform::wakeUiThread();
    };
    if (!platform::runOnKeptWorker(work, done)) {
        // No thread to be had: the request blocks here, but it still ends.
        work();
        done();
    }

    // A reply from close by comes within a fraction of a millisecond: watching for it a moment first saves going to
    // sleep for it, which costs as much as the watch again in the wake-up.
    const auto watchUntil = std::chrono::steady_clock::now() + kWatchBeforeSleeping;
    while (ended->load(std::memory_order_acquire) == 0 && std::chrono::steady_clock::now() < watchUntil)
        relaxWhileWatching();
    while (ended->load(std::memory_order_acquire) == 0)
        platform::processMessagesWaiting();
    if (mark.letGo())
        return WaitOutcome::LetGo;
    flag.store(1, std::memory_order_release);
    return WaitOutcome::Finished;
}

WaitOutcome runWaitedRequest(std::atomic<int>& flag, std::function<void()> worker) {
    return runWaitedRequest(flag, {}, std::move(worker));
}

} // namespace velmora::service
