#pragma once

namespace velmora::startup {

// Tells the user, once at the start, when the program's folder takes no new files: nothing will be remembered then.
void warnWhenProgramFolderIsReadOnly();

} // namespace velmora::startup
