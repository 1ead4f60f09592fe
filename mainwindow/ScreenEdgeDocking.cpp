#include "mainwindow/ScreenEdgeDocking.h"

#include "platform/ui/UserDialogs.h"

namespace velmora::mainwindow {
namespace {

using platform::Place;
using platform::Window;

// A window whose left or top is below this is at that edge; it is also the strip that shows of a parked window and
// the margin of a shown one.
constexpr int kEdge = 5;
constexpr int kDockInterval = 200;

Place outerOf(const Window& window) {
    return {window.left(), window.top(), window.width(), window.height()};
}

// Over a parked window's columns; bounds inclusive.
bool pointerInColumns(const Place& outer, int x) {
    return outer.left <= x && x <= outer.left + outer.width;
}

// The position first, then the stacking.
void placeLeft(Window& window, int left, bool onTop) {
    window.setLeft(left);
    window.setAlwaysOnTop(onTop);
}

void placeTop(Window& window, int top, bool onTop) {
    window.setTop(top);
    window.setAlwaysOnTop(onTop);
}

} // namespace

int dockTimerInterval(const Window& window) {
    const Place outer = outerOf(window);
    const bool atEdge = outer.top < kEdge || outer.left < kEdge || outer.left + outer.width > platform::screenWidth();
    return atEdge ? kDockInterval : 0;
}

void dockAtScreenEdge(Window& window) {
    const Place outer = outerOf(window);
    const int screenWidth = platform::screenWidth();
    // One reading: the pointer's place at this tick.
    const auto [x, y] = platform::pointerPosition();

    if (outer.left < kEdge) {
        if (pointerInColumns(outer, x))
            placeLeft(window, kEdge, false);
        else
            placeLeft(window, kEdge - outer.width, true);
        return;
    }
    // Reaches 5 pixels further than the timer's test: a window within 5 pixels of the right edge docks there when
    // the timer runs for another edge.
    if (outer.left + outer.width + kEdge > screenWidth) {
        if (pointerInColumns(outer, x) && y <= kEdge)
            placeLeft(window, screenWidth - kEdge - outer.width, false);
        else
            placeLeft(window, screenWidth - kEdge, true);
        return;
    }
    if (outer.top < kEdge) {
        if (pointerInColumns(outer, x) && y <= kEdge)
            placeTop(window, kEdge, false);
        else
            placeTop(window, kEdge - outer.height, true);
    }
    // At no edge (the window's or the screen's width changed while the timer ran): nothing to do.
}

void revealFromTopEdge(Window& window) {
    if (window.top() == kEdge - window.height())
        window.setTop(kEdge);
}

} // namespace velmora::mainwindow
