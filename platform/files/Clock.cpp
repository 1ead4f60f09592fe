#include "platform/files/Clock.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <thread>

namespace velmora::platform {
namespace {

constexpr std::int64_t kDayMilliseconds = 86400000;
// 1 January 1970 as days since 30 December 1899.
constexpr std::int64_t kUnixEpochOleDays = 25569;

std::int64_t floorDivide(std::int64_t value, std::int64_t divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

class RealClock final : public Clock {
public:
    DateTime now() override {
        // Every record write stamps the time: the C library's local time costs a fraction of a QDateTime's. A change
        // of the system's time zone is still followed, looked for at most once a second: each look reads the disk.
        const std::int64_t milliseconds =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        const std::time_t seconds = static_cast<std::time_t>(floorDivide(milliseconds, 1000));
        if (m_zoneLookedAt.exchange(seconds) != seconds)
            ::tzset();
        std::tm local{};
        if (!::localtime_r(&seconds, &local))
            local.tm_gmtoff = 0;
        // Days are counted on the calendar: the zero date needs no time zone of its own.
        const std::int64_t localMilliseconds = milliseconds + std::int64_t{local.tm_gmtoff} * 1000;
        const std::int64_t days = floorDivide(localMilliseconds, kDayMilliseconds);
        const double dayFraction = static_cast<double>(localMilliseconds - days * kDayMilliseconds) / kDayMilliseconds;
        return DateTime{static_cast<double>(days + kUnixEpochOleDays) + dayFraction};
    }

    void pause(int milliseconds) override {
        if (milliseconds > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }

private:
    std::atomic<std::time_t> m_zoneLookedAt{-1};
};

RealClock realClock;
std::atomic<Clock*> installed{nullptr};

} // namespace

Clock& systemClock() {
    Clock* clock = installed.load();
    return clock ? *clock : realClock;
}

void installSystemClock(Clock* clock) {
    installed.store(clock);
}

DateTime now() {
    return systemClock().now();
}

void pause(int milliseconds) {
    systemClock().pause(milliseconds);
}

} // namespace velmora::platform
