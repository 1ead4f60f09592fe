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
    // A worker that outlives the application has nowhere to deliver to.
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    QMetaObject::invokeMethod(application, std::move(task), Qt::QueuedConnection);
}

} // namespace velmora::platform
