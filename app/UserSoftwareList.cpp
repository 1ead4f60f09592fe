#include "app/UserSoftwareList.h"

#include "platform/text/Numbers.h"
#include "service/Reply.h"

namespace velmora::app {

UserSoftwareList::Entries UserSoftwareList::parseReply(const Text& reply) {
    Entries entries;
    for (const Text& record : service::splitRecords(reply)) {
        const platform::TextList fields = service::splitFields(record);
        if (fields.size() >= 6)
            entries.push_back({platform::toInt32(platform::textToNumber(platform::pieceAt(fields, 3)))});
    }
    return entries;
}

UserSoftwareList& userSoftwareList() {
    static UserSoftwareList list;
    return list;
}

} // namespace velmora::app
