#pragma once

#include <functional>

namespace velmora::platform {

// Runs `routine` on a new thread that nobody joins; returns at once. False when no thread could be started (the
// routine has not run). An exception that leaves the routine ends only the routine.
bool startThread(std::function<void()> routine);

} // namespace velmora::platform
