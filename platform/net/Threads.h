#pragma once

#include <functional>

namespace velmora::platform {

// Runs `routine` on a new thread that nobody joins; returns at once. False when no thread could be started (the
// routine has not run). An exception that leaves the routine ends only the routine.
bool startThread(std::function<void()> routine);

// Runs `work` on a worker thread that is kept for such runs, then `done` on the same thread. The worker counts as
// free again before `done` runs, so a run started because of what `done` did finds it ready rather than starting
// another thread; a run that finds no free worker starts one. False when none could be started (neither has run).
// An exception that leaves `work` or `done` ends only that call.
bool runOnKeptWorker(std::function<void()> work, std::function<void()> done);

} // namespace velmora::platform
