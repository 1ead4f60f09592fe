#include "app/UserSoftwareList.h"

#include "service/Reply.h"

namespace velmora::app {
namespace {

// A record of the member's-software reply counts when it has this many fields; the product number is field 3.
constexpr int kRecordFieldCount = 6;
constexpr int kOwnedProductNumberField = 3;

} // namespace

UserSoftwareList::Entries UserSoftwareList::parseReply(const Text& reply) {
    Entries entries;
    service::forEachRecordFields(reply, [&entries](const service::FieldViews& fields) {
        if (static_cast<int>(fields.size()) >= kRecordFieldCount)
            entries.push_back({service::integerField(fields, kOwnedProductNumberField)});
    });
    return entries;
}

UserSoftwareList& userSoftwareList() {
    static UserSoftwareList list;
    return list;
}

} // namespace velmora::app
