/*
 * Fetches replies and takes them apart: a body becomes one text, the text is cut into records, a
 * record into fields, and fields are read by position. Cutting either fills lists with the pieces
 * or hands out views one record at a time. The tests at the end compare a reply with fixed words
 * of the service.
 */
#include "service/Reply.h"

#include "platform/net/Http.h"
#include "platform/text/Numbers.h"

namespace velmora::service {

Text fetchReply(const Text& address, platform::HttpWait wait) {
    return platform::bytesToText(platform::httpGet(address, wait)); // the body moves in: a catalogue is megabytes
}

std::optional<Text> tryFetchReply(const Text& address, platform::HttpWait wait) {
    std::optional<platform::Bytes> body = platform::tryHttpGet(address, wait);
    if (!body)
        return std::nullopt;
    return platform::bytesToText(std::move(*body));
}

TextList splitRecords(const Text& reply) {
    return platform::splitText(reply, RecordSeparator);
}

TextList splitFields(const Text& record) {
    return platform::splitText(record, FieldSeparator);
}

void forEachRecordFields(const Text& reply, const std::function<void(const FieldViews& fields)>& take) {
    FieldViews fields;
    platform::forEachPiece(reply.bytes(), RecordSeparator.bytes(), [&](std::string_view record) {
        // The same vector is refilled for each record, so `take` must copy whatever it keeps; the
        // views themselves last no longer than the reply's bytes.
        fields.clear();
        platform::forEachPiece(record, FieldSeparator.bytes(),
                               [&fields](std::string_view field) { fields.push_back(field); });
        take(fields);
    });
}

TextList splitHashFields(const Text& reply) {
    return platform::splitText(reply, "#");
}

int integerField(const TextList& fields, int position) {
    return platform::toInt32(platform::textToNumber(platform::pieceAt(fields, position)));
}

int integerField(const FieldViews& fields, int position) {
    return platform::toInt32(platform::textToNumber(fieldAt(fields, position)));
}

Text fieldAt(const FieldViews& fields, int position) {
    // Position 0 would pass the size test and then index at -1, so positions below 1 are turned
    // away first.
    if (position < 1 || static_cast<std::size_t>(position) > fields.size())
        return {};
    return Text(fields[static_cast<std::size_t>(position - 1)]);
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
