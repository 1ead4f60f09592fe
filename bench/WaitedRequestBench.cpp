// Waited request overhead: a waited request of a small page on loopback (kept worker, event pumping, wake-up)
// against a direct httpGet of the same page on the calling thread. A waited request hands over twice between
// threads, so its goal is measured against this machine's floor, in the same run: the overhead (the difference of
// the medians) at most twice the median wake-up of a thread asleep on another processor, plus 15 us. The wake-ups
// and the requests are measured in turn, block by block, so that both meet the same load. Reports the medians, the
// overhead and its bound, and the ratio for information; exits 1 when the overhead is over the bound.
// Usage: waited_request_bench
#include "bench/Measure.h"
#include "bench/WakeLatency.h"
#include "platform/net/Http.h"
#include "service/Reply.h"
#include "service/WaitedRequest.h"
#include "tools/devservice/DevService.h"

#include <QCoreApplication>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const auto processors = velmora::bench::twoProcessors();
    if (!processors) {
        std::fprintf(stderr, "waited_request_bench: two processors are needed to measure a wake-up across them\n");
        return 2;
    }
    auto data = velmora::devservice::ServiceData::load(VELMORA_DEVSERVICE_DATA);
    if (!data)
        return 2;
    velmora::devservice::DevService service(std::move(*data));
    if (!service.start(0))
        return 2;
    const velmora::platform::Text address(service.serviceAddress() + "/vpx/online_num.asp");

    std::atomic<int> flag{0};
    velmora::platform::Text slot;
    const auto direct = [&] { slot = velmora::service::fetchReply(address); };
    const auto waited = [&] {
        velmora::service::runWaitedRequest(flag, [&] { slot = velmora::service::fetchReply(address); });
    };
    using velmora::bench::timedUs;

    constexpr int kWarmUp = 50;
    constexpr int kBlocks = 4;
    constexpr int kRoundsPerBlock = 250;
    constexpr int kWakeUpsPerBlock = 500;
    constexpr double kSlackUs = 15;
    for (int i = 0; i < kWarmUp; ++i) {
        direct();
        waited();
    }
    std::vector<double> directTimes;
    std::vector<double> waitedTimes;
    std::vector<double> wakeUps;
    for (int block = 0; block < kBlocks; ++block) {
        const auto blockWakeUps = velmora::bench::wakeUpsUs(processors->first, processors->second, kWakeUpsPerBlock);
        if (!blockWakeUps) {
            std::fprintf(stderr, "waited_request_bench: processors %d and %d cannot both be had\n", processors->first,
                         processors->second);
            return 2;
        }
        wakeUps.insert(wakeUps.end(), blockWakeUps->begin(), blockWakeUps->end());
        for (int i = 0; i < kRoundsPerBlock; ++i) {
            // Alternate the order so that neither always runs on a warmer connection slot.
            if (i % 2 == 0) {
                directTimes.push_back(timedUs(direct));
                waitedTimes.push_back(timedUs(waited));
            } else {
                waitedTimes.push_back(timedUs(waited));
                directTimes.push_back(timedUs(direct));
            }
        }
    }
    service.stop();
    if (slot != velmora::platform::Text("57")) {
        std::fprintf(stderr, "unexpected reply\n");
        return 2;
    }
    const double directMedian = velmora::bench::median(directTimes);
    const double waitedMedian = velmora::bench::median(waitedTimes);
    const double wakeMedian = velmora::bench::median(wakeUps);
    const double overhead = waitedMedian - directMedian;
    const double bound = 2 * wakeMedian + kSlackUs;
    const bool met = overhead <= bound;
    std::printf("waited_request_bench: %d rounds of each request and %d wake-ups, in %d blocks in turn\n",
                kBlocks * kRoundsPerBlock, kBlocks * kWakeUpsPerBlock, kBlocks);
    std::printf("direct httpGet                         median %8.1f us\n", directMedian);
    std::printf("waited request                         median %8.1f us\n", waitedMedian);
    std::printf("a wake-up across processors %d and %d    median %8.1f us\n", processors->first, processors->second,
                wakeMedian);
    std::printf("overhead %.1f us, goal <= 2 x %.1f + %.0f = %.1f us%s\n", overhead, wakeMedian, kSlackUs, bound,
                met ? "" : "  MISSED");
    std::printf("for information: ratio waited / direct %.3f\n", waitedMedian / directMedian);
    return met ? 0 : 1;
}
