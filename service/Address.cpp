/*
 * Joins a request address from its parts: page "/p.asp" with the pairs a=1 and b=x&y gives base +
 * "/p.asp?a=1&b=x%26y".
 */
#include "service/Address.h"

#include "platform/text/PercentEncoding.h"

namespace velmora::service {

Text buildAddress(const Text& base, const Text& page, const std::vector<QueryPair>& pairs) {
    Text address = base + page;
    const char* joiner = "?";
    for (const QueryPair& pair : pairs) {
        address += Text(joiner) + pair.key + "=" + platform::percentEncode(pair.value, platform::isUnreservedByte);
        joiner = "&";
    }
    return address;
}

} // namespace velmora::service
