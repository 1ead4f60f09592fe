#include "platform/net/UiThread.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <deque>
#include <mutex>

namespace velmora::platform {
namespace {

const QEvent::Type kTaskEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// The tasks for the user-interface thread, in the order posted; each posted event runs the oldest. The queue's own
// lock hands a task and what its thread wrote before it to the user-interface thread (Qt's event queue would too,
// but out of sight of a thread checker, which then could not check the tasks).
class TaskQueue : public QObject {
public:
    void post(std::function<void()> task) {
        auto* wakeUp = new QEvent(kTaskEvent);
        {
            std::lock_guard lock(m_mutex);
            m_tasks.push_back(std::move(task));
        }
        QCoreApplication::postEvent(this, wakeUp);
    }

protected:
    bool event(QEvent* event) override {
        // The lock comes first: the event itself was made by the posting thread.
        std::unique_lock lock(m_mutex);
        if (event->type() != kTaskEvent) {
            lock.unlock();
            return QObject::event(event);
        }
        if (m_tasks.empty())
            return true;
        const std::function<void()> task = std::move(m_tasks.front());
        m_tasks.pop_front();
        lock.unlock();
        task();
        return true;
    }

private:
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_tasks;
};

// Made on first use, by whichever thread, and handed to the application's thread at once.
TaskQueue* taskQueue(QCoreApplication* application) {
    static std::mutex mutex;
    static TaskQueue* queue = nullptr;
    std::lock_guard lock(mutex);
    if (!queue) {
        queue = new TaskQueue;
        queue->moveToThread(application->thread());
    }
    return queue;
}

} // namespace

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
    taskQueue(application)->post(std::move(task));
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

} // namespace velmora::platform
