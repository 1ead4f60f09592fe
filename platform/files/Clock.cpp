#include "platform/files/Clock.h"

#include <QDateTime>

#include <chrono>
#include <thread>

namespace velmora::platform {

DateTime now() {
    const QDateTime local = QDateTime::currentDateTime();
    const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0), local.timeSpec());
    const qint64 days = epoch.date().daysTo(local.date());
    const double dayFraction = local.time().msecsSinceStartOfDay() / 86400000.0;
    return DateTime{static_cast<double>(days) + dayFraction};
}

void pause(int milliseconds) {
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace velmora::platform
