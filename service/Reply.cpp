#include "service/Reply.h"

#include "platform/net/Http.h"
#include "platform/text/Numbers.h"

namespace velmora::service {

Text fetchReply(const Text& address, platform::HttpWait wait) {
    return platform::bytesToText(platform::httpGet(address, wait));
}

TextList splitRecords(const Text& reply) {
    return platform::splitText(reply, RecordSeparator);
}

TextList splitFields(const Text& record) {
    return platform::splitText(record, FieldSeparator);
}

TextList splitHashFields(const Text& reply) {
    return platform::splitText(reply, "#");
}

int integerField(const TextList& fields, int position) {
    return platform::toInt32(platform::textToNumber(platform::pieceAt(fields, position)));
}

bool replyStartsWith(const Text& reply, const Text& literal) {
    return reply.size() >= literal.size() && platform::leftBytes(reply, platform::textByteLength(literal)) == literal;
}

bool replyEquals(const Text& reply, const Text& literal) {
    return reply == literal;
}

bool replyContains(const Text& reply, const Text& literal) {
    return platform::findText(reply, literal) != -1;
}

} // namespace velmora::service
