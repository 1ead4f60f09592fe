#include "platform/net/UiThread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>

namespace velmora::platform {

void processMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void processMessagesWaiting() {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void postToUiThread(std::function<void()> task) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(task), Qt::QueuedConnection);
}

} // namespace velmora::platform
