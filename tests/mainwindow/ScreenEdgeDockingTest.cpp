#include "platform/ui/QtAccess.h"
#include "platform/ui/WindowSystem.h"
#include "platform/ui/controls/Timer.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/support/CaseName.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace velmora::mainwindow {
namespace {

using namespace platform;
using namespace MainControls;

// The main window is 195 × 450 on a screen 1024 wide: parked at the left its left is −190, at the right 1019, at the
// top its top is −445.
// What follows the placing: a tick, a pointer move over the window's client area, one over the strip of its frame
// below it (what shows of a window parked at the top), or that one and a tick.
enum class Then { Nothing, Tick, PointerMove, FrameMove, FrameMoveThenTick };

struct DockCase {
    const char* name;
    // Where the window is put, one write at a time as a user's move would raise them; a top of 0 is where creation
    // leaves it.
    int left;
    int top;
    bool onTop;
    // The timer made to run whatever the position.
    bool timerForced;
    int pointerX;
    int pointerY;
    Then then;
    int expectedLeft;
    int expectedTop;
    bool expectedOnTop;
    int expectedInterval;
};

void PrintTo(const DockCase& c, std::ostream* out) {
    *out << c.name;
}

const DockCase kDockCases[] = {
    // The timer follows the position: left or top below 5, or the right side beyond the screen.
    {"RightWithinFivePixelsStartsNoTimer", 825, 100, false, false, 500, 300, Then::Nothing, 825, 100, false, 0},
    {"RightOnePixelBeyondStartsTheTimer", 830, 100, false, false, 500, 300, Then::Nothing, 830, 100, false, 200},
    {"LeftFourIsAtTheEdge", 4, 100, false, false, 500, 300, Then::Nothing, 4, 100, false, 200},
    {"LeftFiveIsAtNoEdge", 5, 100, false, false, 500, 300, Then::Nothing, 5, 100, false, 0},
    {"TopFourIsAtTheEdge", 50, 4, false, false, 500, 300, Then::Nothing, 50, 4, false, 200},
    {"TopFiveIsAtNoEdge", 50, 5, false, false, 500, 300, Then::Nothing, 50, 5, false, 0},
    // A tick that runs for another reason docks a window within 5 pixels of the right edge.
    {"RightWithinFiveParkedByARunningTick", 825, 100, false, true, 500, 300, Then::Tick, 1019, 100, true, 200},
    {"RightWithinFiveShownByARunningTick", 825, 100, false, true, 900, 5, Then::Tick, 824, 100, false, 0},
    // Left edge: the pointer's x alone decides, bounds inclusive.
    {"DroppedAtTheLeftIsParked", 2, 100, false, false, 500, 300, Then::Tick, -190, 100, true, 200},
    {"ParkedLeftComesBackAtXFive", -190, 100, true, false, 5, 700, Then::Tick, 5, 100, false, 0},
    {"ParkedLeftStaysAtXSix", -190, 100, true, false, 6, 700, Then::Tick, -190, 100, true, 200},
    // Right edge: over the visible columns and in the top 6 rows of the screen.
    {"ParkedRightStaysBelowRowFive", 1019, 100, true, false, 1020, 6, Then::Tick, 1019, 100, true, 200},
    {"ParkedRightComesBackAtRowFive", 1019, 100, true, false, 1020, 5, Then::Tick, 824, 100, false, 0},
    // Top edge: within the window's columns and in the top 6 rows.
    {"ParkedTopComesBackByATickNotOnTop", 50, -445, true, false, 245, 5, Then::Tick, 50, 5, false, 0},
    {"ParkedTopStaysAtRowSix", 50, -445, true, false, 100, 6, Then::Tick, 50, -445, true, 200},
    {"ParkedTopStaysBesideItsColumns", 50, -445, true, false, 246, 0, Then::Tick, 50, -445, true, 200},
    {"ParkedTopComesBackByAPointerMoveStillOnTop", 50, -445, true, false, 500, 300, Then::PointerMove, 50, 5, true, 0},
    {"APointerMoveOverAShownWindowDoesNothing", 50, 100, false, false, 500, 300, Then::PointerMove, 50, 100, false, 0},
    // The frame is not the window: only the tick brings it back from there, not on top.
    {"ParkedTopStaysUnderAPointerOverItsFrame", 50, -445, true, false, 245, 5, Then::FrameMove, 50, -445, true, 200},
    {"ParkedTopComesBackFromItsFrameByATick", 50, -445, true, false, 245, 5, Then::FrameMoveThenTick, 50, 5, false, 0},
    // Creation leaves the window at the top edge.
    {"AfterCreationWithThePointerLowParksAtTheTop", 50, 0, false, false, 500, 300, Then::Tick, 50, -445, true, 200},
    {"AfterCreationWithThePointerAtTheTopShows", 50, 0, false, false, 60, 3, Then::Tick, 50, 5, false, 0},
    // A running timer with the window at no edge (the screen got wider meanwhile): the tick changes nothing.
    {"ATickAtNoEdgeDoesNothing", 300, 300, false, true, 300, 0, Then::Tick, 300, 300, false, 200},
};

class ScreenEdgeDockingTest : public MainWindowFixture, public ::testing::WithParamInterface<DockCase> {};

TEST_P(ScreenEdgeDockingTest, DocksAtTheEdgeItIsAtAndComesBackUnderThePointer) {
    const DockCase& c = GetParam();
    MainWindow* window = openMainWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->top(), 0);
    window->setLeft(c.left);
    window->setTop(c.top);
    window->setAlwaysOnTop(c.onTop);
    Timer timer = window->control<Timer>(kDockTimer);
    if (c.timerForced)
        timer.setInterval(200);
    desktop.pointerXValue = c.pointerX;
    desktop.pointerYValue = c.pointerY;

    // Sent straight to the window: once its events run, the offscreen platform nudges a window beyond the screen
    // back by the width of its pretend frame. The window system tells of moves beyond the window while a button
    // that went down on it is held.
    QWidget* widget = qtWidget(*window);
    const auto movePointer = [widget](int rowsBelowTheBottom) {
        const QPoint at(20, widget->height() + rowsBelowTheBottom);
        const Qt::MouseButtons held = rowsBelowTheBottom < 0 ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, held, {});
        QApplication::sendEvent(widget, &move);
    };
    switch (c.then) {
    case Then::Tick:
        timer.tick();
        break;
    case Then::PointerMove:
        movePointer(-2);
        break;
    case Then::FrameMove:
        movePointer(2);
        break;
    case Then::FrameMoveThenTick:
        movePointer(2);
        timer.tick();
        break;
    case Then::Nothing:
        break;
    }

    EXPECT_EQ(window->left(), c.expectedLeft);
    EXPECT_EQ(window->top(), c.expectedTop);
    EXPECT_EQ(window->alwaysOnTop(), c.expectedOnTop);
    EXPECT_EQ(timer.interval(), c.expectedInterval);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScreenEdgeDockingTest, ::testing::ValuesIn(kDockCases), testing::caseName<DockCase>);

using ParkedWindowTest = MainWindowFixture;

TEST_F(ParkedWindowTest, ATickThatLeavesItParkedAsksTheWindowSystemNothingAndReadsThePointerOnce) {
    MainWindow* window = openMainWindow();
    ASSERT_NE(window, nullptr);
    Timer timer = window->control<Timer>(kDockTimer);
    timer.tick(); // the pointer is low: parked at the top
    ASSERT_EQ(window->top(), -445);
    ASSERT_TRUE(window->alwaysOnTop());
    const long requests = windowsystem::requestCount();
    desktop.pointerReadings = 0;

    for (int i = 0; i < 3; ++i)
        timer.tick();
    EXPECT_EQ(windowsystem::requestCount(), requests);
    EXPECT_EQ(desktop.pointerReadings, 3);
    EXPECT_EQ(window->top(), -445);
    EXPECT_EQ(timer.interval(), 200);
}

} // namespace
} // namespace velmora::mainwindow
