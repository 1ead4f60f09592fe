#pragma once

namespace velmora::startup {

// The start of the process: loads the login window and runs the message loop until no window is left.
// The command line is not read. Returns the exit code, always 0.
int programEntry();

} // namespace velmora::startup
