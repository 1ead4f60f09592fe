#include "platform/files/Clock.h"

#include <QDateTime>

#include <atomic>
#include <chrono>
#include <thread>

namespace velmora::platform {
namespace {

class RealClock final : public Clock {
public:
    DateTime now() override {
        const QDateTime local = QDateTime::currentDateTime();
        // Days are counted on the calendar: the zero date needs no time zone of its own.
        const qint64 days = QDate(1899, 12, 30).daysTo(local.date());
        const double dayFraction = local.time().msecsSinceStartOfDay() / 86400000.0;
        return DateTime{static_cast<double>(days) + dayFraction};
    }

    void pause(int milliseconds) override {
        if (milliseconds > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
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
