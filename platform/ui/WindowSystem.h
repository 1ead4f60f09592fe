#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace velmora::platform {

// What a window needs of the window system beyond Qt. An X11 window manager keeps a program's moves mostly on the
// screen unless the window reserves the edge it stands beyond (a strut as deep as the part that shows). Without
// X11 (the offscreen platform of the tests) there is nothing to do and these do nothing.
namespace windowsystem {

enum class Edge { None, Top, Left, Right };

// The edge of the screen a window's outer rectangle stands beyond, and how many rows or columns of it still show.
struct Overhang {
    Edge edge = Edge::None;
    int showing = 0;
};
Overhang overhang(const QRect& frame, const QRect& screen);

// True when windows get their frames from an X11 window manager.
bool hasX11();
// Where the pointer is on the screen, in the coordinates of the windows' places.
QPoint pointerPosition();
// Moves the window's outer frame's corner there.
void move(QWidget* window, const QPoint& corner);
// Reserves the edge that `frame` stands beyond for the part that shows, or gives it back for Edge::None. Set before a
// move beyond the edge, given back after the move onto the screen.
void reserveEdge(QWidget* window, const Overhang& overhang, const QRect& frame);
// Always on top, on or off, in place: the native window is not made anew, so it keeps its place and its strut.
void setStaysOnTop(QWidget* window, bool on);
// How many of the requests above the program's windows have made so far: a window at rest makes none.
long requestCount();

} // namespace windowsystem
} // namespace velmora::platform
