/*
 * Gives each window test a fresh program folder and process state, and undoes both afterwards. The
 * process-wide switches for quitting and for timer ticks are set before the test body runs.
 */
#include "tests/support/WindowTest.h"

#include "platform/files/Paths.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/Timer.h"
#include "startup/ProcessCleanUp.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

namespace velmora::testing {

void WindowTest::SetUp() {
    ASSERT_TRUE(folder.isValid());
    platform::setProgramFolder(Text::fromUtf8(folder.path().toStdString()));
    platform::WindowManager::instance().setQuitWhenLastWindowGone(false);
    platform::Timer::setRealTicks(false);
    startup::resetProcessState();
}

void WindowTest::TearDown() {
    // Windows go first and settle finishes their deferred deletion, so none is left when the state
    // and folder are reset.
    platform::WindowManager::instance().destroyAll();
    settle();
    startup::resetProcessState();
    platform::Timer::setRealTicks(true);
    platform::setProgramFolder({});
}

Text WindowTest::programPath(const char* fileName) const {
    return Text::fromUtf8(folder.path().toStdString()) + "\\" + Text::fromUtf8(fileName);
}

void WindowTest::settle() {
    // Sent explicitly because processEvents alone does not handle deferred deletes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

bool WindowTest::waitForMessageBoxes(std::size_t count) const {
    return QTest::qWaitFor([&] { return desktop.messageBoxes.size() >= count; }, 10000);
}

} // namespace velmora::testing
