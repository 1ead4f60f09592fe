#pragma once

#include "platform/text/Text.h"

#include <chrono>

namespace velmora::platform {

struct HttpTimeouts {
    std::chrono::milliseconds connect{10'000};
    std::chrono::milliseconds whole{30'000};
};

// One HTTP GET of `address`: the response body, or empty bytes when the request fails for any reason (no
// connection, a time-out, an HTTP error status). Blocks the calling thread; any number of threads may call it at
// once. Bytes that may not stand in an address (blanks, controls, non-ASCII) go on the wire as %XX.
Bytes httpGet(const Text& address);

HttpTimeouts httpTimeouts();
// Tests shorten the time-outs; the program keeps the defaults.
void setHttpTimeouts(HttpTimeouts timeouts);

} // namespace velmora::platform
