#include "platform/net/UiThread.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QThread>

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

void runOnUiThread(const std::function<void()>& task) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    if (QThread::currentThread() == application->thread()) {
        task();
        return;
    }
    // Blocks until the task has run; a call that is never delivered releases the wait when it is discarded.
    QMetaObject::invokeMethod(application, task, Qt::BlockingQueuedConnection);
}

void wakeUiThread() {
    if (!QCoreApplication::instance())
        return;
    if (QAbstractEventDispatcher* dispatcher = QCoreApplication::eventDispatcher())
        dispatcher->wakeUp();
}

} // namespace velmora::platform
