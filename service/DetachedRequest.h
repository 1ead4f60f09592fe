#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace velmora::service {

// Starts `produce` on a new thread; the closure it returns runs on the user-interface thread, unless `stillWanted`
// (asked there, just before) answers false. An empty `stillWanted` always delivers.
void startDetachedRequest(std::function<std::function<void()>()> produce, std::function<bool()> stillWanted);

// How many detached requests are pending: started, and not yet both ended on their thread and delivered or dropped.
int pendingDetachedRequests();

// A detached request. Call it on the user-interface thread: `work` takes its inputs by value there, when the
// request starts (read the window's controls into the captures, never from the worker), runs on a new thread that
// nobody waits for, and returns its outcome. The outcome is handed to `deliver` on the user-interface thread, in the
// order outcomes arrive, and dropped when `stillWanted` answers false there (for example because the window that
// would show it has gone). `work` must not touch windows; `deliver` may.
template <class Work, class Deliver>
void runDetachedRequest(Work work, Deliver deliver, std::function<bool()> stillWanted = {}) {
    using Outcome = std::invoke_result_t<Work&>;
    startDetachedRequest(
        [work = std::move(work), deliver = std::move(deliver)]() mutable -> std::function<void()> {
            auto outcome = std::make_shared<Outcome>(work());
            return [deliver = std::move(deliver), outcome]() mutable { deliver(*outcome); };
        },
        std::move(stillWanted));
}

} // namespace velmora::service
