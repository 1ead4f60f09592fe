#pragma once

#include "platform/text/Text.h"

#include <chrono>
#include <cstddef>
#include <optional>

namespace velmora::platform {

// The largest reply body taken: far above any reply of the service (a catalogue of 10,000 products is a few
// megabytes). A longer one is a failed request.
inline constexpr std::size_t kMaxReplyBytes = 16 * 1024 * 1024;

struct HttpTimeouts {
    std::chrono::milliseconds connect{10'000};
    std::chrono::milliseconds whole{30'000};
    // The whole of a request that holds every window while it runs (HttpWait::Blocking).
    std::chrono::milliseconds blockingWhole{4'000};
};

// Who waits for a request: a worker, or the user-interface thread itself, which then handles no window message until
// the request ends and gets the short time-out.
enum class HttpWait { Worker, Blocking };

// One HTTP GET of `address`: the response body, or empty bytes when the request fails for any reason (no
// connection, a time-out, an HTTP error status, a body over kMaxReplyBytes). Blocks the calling thread; any number of
// threads may call it at once. Bytes that may not stand in an address (blanks, controls, non-ASCII) go on the wire as
// %XX.
Bytes httpGet(const Text& address, HttpWait wait = HttpWait::Worker);
// The same request, telling a failure (nothing) from a reply whose body is empty.
std::optional<Bytes> tryHttpGet(const Text& address, HttpWait wait = HttpWait::Worker);

HttpTimeouts httpTimeouts();
// Tests shorten the time-outs; the program keeps the defaults.
void setHttpTimeouts(HttpTimeouts timeouts);

} // namespace velmora::platform
