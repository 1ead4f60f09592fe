// The floor under waited_request_bench's ratio on this machine: how long a thread asleep in poll takes to run after
// another thread makes its descriptor readable, when both share one processor and when they run on two. A waited
// request hands over twice (to the worker, and back to the user-interface thread), each time to a thread that may
// be asleep on another processor. Prints the medians for information; no goal.
// Usage: wake_latency_bench [first processor] [second processor]
#include "bench/Measure.h"

#include <poll.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

bool runOn(int processor) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(processor, &set);
    return sched_setaffinity(0, sizeof set, &set) == 0;
}

// Microseconds from the write to the sleeper running, over `rounds` wake-ups after a sleep long enough for its
// processor to go idle; negative when a thread could not be put on its processor.
double medianWakeUs(int wakerProcessor, int sleeperProcessor, int rounds) {
    const int descriptor = eventfd(0, EFD_CLOEXEC);
    std::atomic<Clock::rep> writtenAt{0};
    std::atomic<int> woken{0};
    std::atomic<bool> placed{true};
    std::vector<double> latencies;
    std::thread sleeper([&] {
        placed = runOn(sleeperProcessor);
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
    const bool wakerPlaced = runOn(wakerProcessor);
    for (int i = 0; i < rounds; ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        writtenAt = Clock::now().time_since_epoch().count();
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t put = write(descriptor, &one, sizeof one);
        while (woken != i + 1)
            std::this_thread::yield();
    }
    sleeper.join();
    close(descriptor);
    return wakerPlaced && placed ? velmora::bench::median(latencies) : -1;
}

} // namespace

int main(int argc, char** argv) {
    const int first = argc > 1 ? std::atoi(argv[1]) : 0;
    const int second = argc > 2 ? std::atoi(argv[2]) : 1;
    constexpr int kRounds = 2000;
    const double shared = medianWakeUs(first, first, kRounds);
    const double apart = medianWakeUs(first, second, kRounds);
    if (shared < 0 || apart < 0) {
        std::fprintf(stderr, "wake_latency_bench: processors %d and %d cannot both be had\n", first, second);
        return 2;
    }
    std::printf("a thread asleep in poll, woken by a write: median of %d wake-ups\n", kRounds);
    std::printf("both threads on processor %d          %6.1f us\n", first, shared);
    std::printf("on processors %d and %d                %6.1f us\n", first, second, apart);
    return 0;
}
