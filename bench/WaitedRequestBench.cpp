// Waited request overhead: a waited request of a small page on loopback (kept worker, event pumping, wake-up)
// against a direct httpGet of the same page on the calling thread. Reports the medians and their ratio beside the
// goal; exits 1 when the ratio is over it.
#include "bench/Measure.h"
#include "platform/net/Http.h"
#include "service/Reply.h"
#include "service/WaitedRequest.h"
#include "tools/devservice/DevService.h"

#include <QCoreApplication>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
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
    constexpr int kRounds = 1000;
    for (int i = 0; i < kWarmUp; ++i) {
        direct();
        waited();
    }
    std::vector<double> directTimes;
    std::vector<double> waitedTimes;
    for (int i = 0; i < kRounds; ++i) {
        // Alternate the order so that neither always runs on a warmer connection slot.
        if (i % 2 == 0) {
            directTimes.push_back(timedUs(direct));
            waitedTimes.push_back(timedUs(waited));
        } else {
            waitedTimes.push_back(timedUs(waited));
            directTimes.push_back(timedUs(direct));
        }
    }
    if (slot != velmora::platform::Text("57")) {
        std::fprintf(stderr, "unexpected reply\n");
        return 2;
    }
    const double directMedian = velmora::bench::median(directTimes);
    const double waitedMedian = velmora::bench::median(waitedTimes);
    const double ratio = waitedMedian / directMedian;
    std::printf("direct httpGet   median %8.1f us\n", directMedian);
    std::printf("waited request   median %8.1f us\n", waitedMedian);
    std::printf("overhead ratio   %.3f (goal <= 1.2) over %d rounds%s\n", ratio, kRounds,
                ratio <= 1.2 ? "" : "  MISSED");
    service.stop();
    return ratio <= 1.2 ? 0 : 1;
}
