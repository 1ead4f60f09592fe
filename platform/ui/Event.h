#pragma once

namespace velmora::platform {

enum class Event {
    Created,          // the window: its created handler runs inside loadWindow
    CloseRequested,   // the window: the user's close box; the handler decides
    Moved,            // the window: every change of its position
    Resized,          // the window
    PointerMoved,     // the window
    TrayActivated,    // the window's notification-area icon: a = 1 click, 2 double click, 3 context click
    Clicked,          // buttons, check boxes, menu items
    PointerPressed,   // labels and pictures: a = button, b = x, c = y
    SelectionChanged, // combo boxes, list views, tab controls; tree boxes: the current item, a = its index
    ItemClicked,      // extended item controls: a = the item's index
    ItemExpanding,    // tree boxes: a node is expanded, a = its index; raised before its children show
    DoubleClicked,
    Timer, // a timer control's tick
};

// The event's integer arguments; handlers that take none ignore them.
struct EventArgs {
    int a = 0;
    int b = 0;
    int c = 0;
};

} // namespace velmora::platform
