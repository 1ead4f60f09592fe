#pragma once

#include "platform/text/Text.h"

#include <vector>

namespace velmora::service {

using platform::Text;

struct QueryPair {
    Text key;
    Text value;
};

// The address of a request: base + page, then, when there are pairs, "?" and key=value joined by "&" in the order
// given. Keys and the page go in as they are; each value is percent-encoded, so that "&", "=", "#", "+", a blank
// or a Chinese character reaches the service as itself.
Text buildAddress(const Text& base, const Text& page, const std::vector<QueryPair>& pairs = {});

} // namespace velmora::service
