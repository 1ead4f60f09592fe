#include "platform/net/UiThread.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

namespace velmora::platform {
namespace {

const QEvent::Type kTaskEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// The tasks for the user-interface thread, in the order posted; each posted event runs the oldest. Their lock hands a
// task and what its thread wrote before it to the user-interface thread (Qt's event queue would too, but out of sight
// of a thread checker, which then could not check the tasks). Made by whichever thread comes first, in a way every
// thread sees done, and never destroyed: a worker may still post while the process ends.
class PendingTasks {
public:
    static PendingTasks& instance() {
        static auto* pending = new PendingTasks;
        return *pending;
    }

    void push(std::function<void()> task) {
        std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
    }
    // Runs the oldest task when `event` is a task's wake-up; false for any other event.
    bool runOldest(const QEvent* event) {
        // The lock comes first: the event itself was made by the posting thread.
        std::unique_lock lock(m_mutex);
        if (event->type() != kTaskEvent)
            return false;
        if (m_tasks.empty())
            return true;
        const std::function<void()> task = std::move(m_tasks.front());
        m_tasks.pop_front();
        lock.unlock();
        task();
        return true;
    }
    // The application has gone with the wake-ups still queued: the tasks go unrun.
    void dropAll() {
        std::deque<std::function<void()>> dropped;
        std::lock_guard lock(m_mutex);
        dropped.swap(m_tasks);
    }

private:
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_tasks;
};

class TaskQueue : public QObject {
protected:
    bool event(QEvent* event) override { return PendingTasks::instance().runOldest(event) || QObject::event(event); }
};

// Made on first use, by whichever thread, and handed to the application's thread at once.
TaskQueue* taskQueue(QCoreApplication* application) {
    static std::mutex mutex;
    static TaskQueue* queue = nullptr;
    std::lock_guard lock(mutex);
    if (!queue) {
        queue = new TaskQueue;
        queue->moveToThread(application->thread());
        QObject::connect(application, &QObject::destroyed, [] { PendingTasks::instance().dropAll(); });
    }
    return queue;
}

// Tells the thread waiting in runOnUiThread that its task has run, or has been dropped unrun: when the last copy of
// the posted task goes.
class CallEnd {
public:
    struct State {
        std::mutex mutex;
        std::condition_variable ended;
        bool over = false;
    };

    explicit CallEnd(std::shared_ptr<State> state)
        : m_state(std::move(state)) {}
    ~CallEnd() {
        {
            std::lock_guard lock(m_state->mutex);
            m_state->over = true;
        }
        m_state->ended.notify_all();
    }
    CallEnd(const CallEnd&) = delete;
    CallEnd& operator=(const CallEnd&) = delete;

private:
    std::shared_ptr<State> m_state;
};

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
    TaskQueue* queue = taskQueue(application);
    auto* wakeUp = new QEvent(kTaskEvent);
    PendingTasks::instance().push(std::move(task));
    QCoreApplication::postEvent(queue, wakeUp);
}

void runOnUiThread(const std::function<void()>& task) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    if (QThread::currentThread() == application->thread()) {
        task();
        return;
    }
    // A signal of our own, which a thread checker sees (Qt's blocking calls it does not).
    auto state = std::make_shared<CallEnd::State>();
    postToUiThread([&task, end = std::make_shared<CallEnd>(state)] { task(); });
    std::unique_lock lock(state->mutex);
    state->ended.wait(lock, [&state] { return state->over; });
}

void wakeUiThread() {
    if (!QCoreApplication::instance())
        return;
    if (QAbstractEventDispatcher* dispatcher = QCoreApplication::eventDispatcher())
        dispatcher->wakeUp();
}

} // namespace velmora::platform
