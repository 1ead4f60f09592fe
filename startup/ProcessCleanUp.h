#pragma once

namespace velmora::startup {

// Puts every process-wide state object back to its start: empty texts and lists, zero numbers and flags.
void resetProcessState();

} // namespace velmora::startup
