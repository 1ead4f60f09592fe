#pragma once

namespace velmora::mainwindow {

// What outlives one main window: the busy marquee goes on where it stood when a failed login brings a new window.
struct MainWindowState {
    int marqueeStep = 0; // 0 to 9
};

MainWindowState& mainWindowState();

} // namespace velmora::mainwindow
