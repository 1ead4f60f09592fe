#pragma once

#include "platform/text/Text.h"
#include "tests/support/StandInService.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace velmora::testing {

// One way a request gets no reply at all.
struct NoReplyCase {
    const char* name;
    // Makes the requests of `page` on `stand` fail this way, and answers the base address to send them to: the
    // stand-in's own, or one where nobody listens.
    std::function<platform::Text(StandInService& stand, const std::string& page)> arrange;
};

inline void PrintTo(const NoReplyCase& c, std::ostream* out) {
    *out << c.name;
}

// A time-out, a refused connection, an HTTP error status and a body over the size bound. The time-out shortens the
// request time-outs; call resetNoReply afterwards.
std::vector<NoReplyCase> noReplyCases();
void resetNoReply();

} // namespace velmora::testing
