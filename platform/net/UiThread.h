#pragma once

#include <functional>

namespace velmora::platform {

// Handles the window messages that are waiting, then returns.
void processMessages();
// Waits for at least one message (or a wake-up from postToUiThread) and handles it.
void processMessagesWaiting();
// Runs `task` on the user-interface thread, after the tasks posted before it. Safe from any thread; dropped when
// the application has gone.
void postToUiThread(std::function<void()> task);
// Makes processMessagesWaiting return, the one waiting now or else the next: a wake-up with nothing to run, cheap
// and safe from any thread.
void wakeUiThread();
// Runs `task` on the user-interface thread and returns once it has run there, or once it has been dropped because
// the application has gone. On the user-interface thread itself it runs `task` at once.
void runOnUiThread(const std::function<void()>& task);

} // namespace velmora::platform
