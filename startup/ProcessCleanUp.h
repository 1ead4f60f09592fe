#pragma once

namespace velmora::startup {

// Puts every process-wide state object back to its start: empty texts and lists, zero numbers and flags.
void resetProcessState();
// Removes the temporaries that saves of the program's own files, cut short when an earlier run ended, left beside
// them.
void removeStraySaveTemporaries();

} // namespace velmora::startup
