#pragma once

#include <functional>

namespace velmora::platform {

// Creates the application (given only the program's name: the command line is not read), sets the desktop look
// the windows are designed for, and returns what `entry` returns. `startAhead`, when given, runs as soon as the
// application exists, before the look is set: what it starts on threads overlaps the reading of the system's fonts.
int runApplication(char* programName, const std::function<int()>& entry, const std::function<void()>& startAhead = {});
// Gives the application its look: Qt's own texts in Chinese and the 12-pixel font the window designs are laid out
// for, in a face with the Chinese characters (the one the run command installs; the system's own without it).
void applyDesignLook();
// Runs `task` on the user-interface thread once the first window has been painted: work that waits until the user
// sees a window, so that it neither holds up nor competes with the start.
void afterFirstWindowPainted(std::function<void()> task);
// Loads Qt's picture format plugins on a thread of its own and returns at once. The style's own icons (the menu bar's
// and the toolbar's overflow arrow, the roll-up menu's item picture) are read without a format named, which loads
// every format plugin to ask which reads them, and the tray icon needs the ICO one: a window built soon after then
// finds them loaded.
void loadPictureDecodersAhead();
// Runs the window message loop until the last window is gone.
void runMessageLoop();

} // namespace velmora::platform
