#include "platform/net/Threads.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace velmora::platform {
namespace {

void runGuarded(const std::function<void()>& routine) {
    try {
        if (routine)
            routine();
    } catch (...) {
        // Nobody waits on the thread to report to.
    }
}

// Workers that wait for runs and are never ended: a thread still waiting when the process ends ends with it.
class KeptWorkers {
public:
    bool run(std::function<void()> work, std::function<void()> done) {
        std::lock_guard lock(m_mutex);
        m_runs.push_back({std::move(work), std::move(done)});
        if (m_free < m_runs.size()) {
            try {
                std::thread([this] { serve(); }).detach();
            } catch (const std::system_error&) {
                m_runs.pop_back();
                return false;
            }
            ++m_free;
        }
        m_wake.notify_one();
        return true;
    }

private:
    struct Run {
        std::function<void()> work;
        std::function<void()> done;
    };

    void serve() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return !m_runs.empty(); });
            const Run run = std::move(m_runs.front());
            m_runs.pop_front();
            --m_free;
            lock.unlock();
            runGuarded(run.work);
            lock.lock();
            ++m_free;
            lock.unlock();
            runGuarded(run.done);
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Run> m_runs;
    std::size_t m_free = 0; // workers waiting for a run, or about to
};

} // namespace

bool startThread(std::function<void()> routine) {
    try {
        std::thread([routine = std::move(routine)] { runGuarded(routine); }).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

bool runOnKeptWorker(std::function<void()> work, std::function<void()> done) {
    // Never destroyed: its workers wait on it until the process ends.
    static KeptWorkers& workers = *new KeptWorkers;
    return workers.run(std::move(work), std::move(done));
}

} // namespace velmora::platform
