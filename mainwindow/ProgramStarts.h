#pragma once

#include "platform/text/Text.h"

namespace velmora::mainwindow {

// Starts the program anew from its own file, its path whole whatever blanks it holds, and ends this process at once
// with no logout: the new process opens with its login window.
void restartProgram();

// The personal-banking program's command line, split at blanks when it starts: the program in the client's folder,
// "<%velmora%>", the service's site address with "/", the member's name, "name" and the mode ("3" to apply for a
// loan, "0" for the personal bank).
platform::Text bankingCommandLine(const platform::Text& mode);

} // namespace velmora::mainwindow
