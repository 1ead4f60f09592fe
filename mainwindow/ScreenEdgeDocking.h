#pragma once

#include "platform/ui/Window.h"

namespace velmora::mainwindow {

// A window left at the left, right or top edge of the screen moves out of sight but for a strip of 5 pixels and
// stays on top; when the pointer comes over it, it comes back 5 pixels inside the edge and stops being on top.
// Positions are the window's outer rectangle in screen pixels; the screen width and the pointer come from the
// platform.

// The docking timer's interval after a change of the window's position: it runs while the window is at an edge.
int dockTimerInterval(const platform::Window& window);
// One tick of the docking timer: parks the window at its edge or shows it, for the first edge it is at.
void dockAtScreenEdge(platform::Window& window);
// The pointer moved over the window: one parked at the top edge comes back, still on top.
void revealFromTopEdge(platform::Window& window);

} // namespace velmora::mainwindow
