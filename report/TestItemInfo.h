#pragma once

#include "platform/text/Text.h"

#include <optional>

namespace velmora::report {

using platform::Text;

// What the form shows of a project: fields 2, 3 and 15 of a record of the test-item reply.
struct TestItemInfo {
    Text userName;
    Text itemName;
    Text itemVersion;
};

// The address of a project's details.
Text testItemInfoAddress(const Text& base, const Text& itemId);

// The last record of 15 fields or more; records with fewer are skipped. None when no record has enough.
std::optional<TestItemInfo> readTestItemInfo(const Text& reply);

// The whole reply is the service's word that no project has that number.
bool isUnknownItemReply(const Text& reply);

// The worker of the form's load: the reply to `address`, which the form then keeps in testInfoReply.
Text fetchTestInfoReply(const Text& address);

} // namespace velmora::report
