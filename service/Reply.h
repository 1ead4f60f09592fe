#pragma once

#include "platform/net/Http.h"
#include "platform/text/Text.h"
#include "platform/text/TextOps.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora::service {

using platform::Text;
using platform::TextList;

// Separate the records of the catalogue, member's-software and test-item replies ("á"), and the fields within
// such a record ("à").
inline const Text RecordSeparator{std::string_view("\xA8\xA2")};
inline const Text FieldSeparator{std::string_view("\xA8\xA4")};

// One GET of the address; the body taken unchanged as a GBK text, empty when the request failed.
Text fetchReply(const Text& address, platform::HttpWait wait = platform::HttpWait::Worker);
// The same, or nothing when no reply came at all (no connection, a time-out, an HTTP error, a body over the bound).
std::optional<Text> tryFetchReply(const Text& address, platform::HttpWait wait = platform::HttpWait::Worker);

// Empty pieces are kept and counted; an empty reply gives no piece at all.
TextList splitRecords(const Text& reply);
TextList splitFields(const Text& record);
// The fields of a record, viewing into the reply they came from.
using FieldViews = std::vector<std::string_view>;
// The fields of each record of the reply in turn, as splitFields gives them, without holding every record at once.
void forEachRecordFields(const Text& reply, const std::function<void(const FieldViews& fields)>& take);
// The "#"-separated fields of a one-record reply (the user information).
TextList splitHashFields(const Text& reply);
// The field at 1-based `position` read as a number and truncated toward zero; 0 where the record has none.
int integerField(const TextList& fields, int position);
int integerField(const FieldViews& fields, int position);
// The field at 1-based `position`, or the empty text where the record has none.
Text fieldAt(const FieldViews& fields, int position);

// The tests are made on the reply exactly as received: no trimming, no case folding.
// The reply begins with the literal; a reply shorter than the literal never passes.
bool replyStartsWith(const Text& reply, const Text& literal);
// The whole reply is the literal, byte for byte.
bool replyEquals(const Text& reply, const Text& literal);
// The literal stands anywhere in the reply.
bool replyContains(const Text& reply, const Text& literal);

} // namespace velmora::service
