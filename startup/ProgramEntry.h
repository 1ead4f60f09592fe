#pragma once

namespace velmora::startup {

// The start of the process: loads the login window and runs the message loop until no window is left, then runs the
// exit clean-ups and ends the process with code 0 (exitProcess). The command line is not read. Returns 0, and only
// under a test double of the desktop.
int programEntry();
// What the start hands to threads before the first window is built: the record file's key.
void startAhead();

} // namespace velmora::startup
