// The floor under waited_request_bench's goal on this machine: how long a thread asleep in poll takes to run after
// another thread makes its descriptor readable, when both share one processor and when they run on two. Prints the
// medians for information; no goal (waited_request_bench measures the cross-processor figure itself, in its own run).
// Usage: wake_latency_bench [first processor] [second processor]
#include "bench/Measure.h"
#include "bench/WakeLatency.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int first = argc > 1 ? std::atoi(argv[1]) : 0;
    const int second = argc > 2 ? std::atoi(argv[2]) : 1;
    constexpr int kRounds = 2000;
    const auto shared = velmora::bench::wakeUpsUs(first, first, kRounds);
    const auto apart = velmora::bench::wakeUpsUs(first, second, kRounds);
    if (!shared || !apart) {
        std::fprintf(stderr, "wake_latency_bench: processors %d and %d cannot both be had\n", first, second);
        return 2;
    }
    std::printf("a thread asleep in poll, woken by a write: median of %d wake-ups\n", kRounds);
    std::printf("both threads on processor %d          %6.1f us\n", first, velmora::bench::median(*shared));
    std::printf("on processors %d and %d                %6.1f us\n", first, second, velmora::bench::median(*apart));
    return 0;
}
