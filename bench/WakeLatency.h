#pragma once

// Header-only, without Qt: how long a thread asleep in poll takes to run after another thread makes its descriptor
// readable. A waited request hands over twice (to the worker, and back to the user-interface thread), each time to a
// thread that may be asleep on another processor: the floor under its overhead on this machine.

#include <poll.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace velmora::bench {

namespace wake_detail {

inline bool runOn(int processor) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(processor, &set);
    return sched_setaffinity(0, sizeof set, &set) == 0;
}

} // namespace wake_detail

// Microseconds from each write to the sleeper running, over `rounds` wake-ups after a sleep long enough for its
// processor to go idle, the waker on `wakerProcessor` and the sleeper on `sleeperProcessor` (both threads of their
// own: the caller's stays where it was); nullopt when a thread could not be put on its processor.
inline std::optional<std::vector<double>> wakeUpsUs(int wakerProcessor, int sleeperProcessor, int rounds) {
    using Clock = std::chrono::steady_clock;
    const int descriptor = eventfd(0, EFD_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    std::atomic<Clock::rep> writtenAt{0};
    std::atomic<int> woken{0};
    std::atomic<bool> sleeperPlaced{true};
    std::atomic<bool> wakerPlaced{true};
    std::vector<double> latencies;
    latencies.reserve(static_cast<std::size_t>(rounds));
    std::thread sleeper([&] {
        sleeperPlaced = wake_detail::runOn(sleeperProcessor);
        for (int i = 0; i < rounds; ++i) {
            pollfd wait{descriptor, POLLIN, 0};
            poll(&wait, 1, -1);
            const Clock::rep now = Clock::now().time_since_epoch().count();
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t got = read(descriptor, &count, sizeof count);
            latencies.push_back(std::chrono::duration<double, std::micro>(Clock::duration(now - writtenAt)).count());
            woken = i + 1;
        }
    });
    std::thread waker([&] {
        wakerPlaced = wake_detail::runOn(wakerProcessor);
        for (int i = 0; i < rounds; ++i) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            writtenAt = Clock::now().time_since_epoch().count();
            const std::uint64_t one = 1;
            [[maybe_unused]] const ssize_t put = write(descriptor, &one, sizeof one);
            while (woken != i + 1)
                std::this_thread::yield();
        }
    });
    waker.join();
    sleeper.join();
    close(descriptor);
    if (!wakerPlaced || !sleeperPlaced)
        return std::nullopt;
    return latencies;
}

// The first two processors this process may run on; nullopt when it may run on one only.
inline std::optional<std::pair<int, int>> twoProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return std::nullopt;
    std::vector<int> found;
    for (int processor = 0; processor < CPU_SETSIZE && found.size() < 2; ++processor)
        if (CPU_ISSET(processor, &set))
            found.push_back(processor);
    if (found.size() < 2)
        return std::nullopt;
    return std::pair(found[0], found[1]);
}

} // namespace velmora::bench
