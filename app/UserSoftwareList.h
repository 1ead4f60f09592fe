#pragma once

#include "app/SnapshotList.h"
#include "platform/text/Text.h"

namespace velmora::app {

using platform::Text;

// One product that the member owns.
struct UserSoftwareEntry {
    int ownedProductNumber = 0;
};

// The member's products as the last user-software fetch left them, in reply order, duplicates kept. Replaced whole
// by each fetch, like SoftwareCatalog.
class UserSoftwareList : public SnapshotList<UserSoftwareEntry> {
public:
    // One entry per record of at least 6 fields, from field 3.
    static Entries parseReply(const Text& reply);
};

UserSoftwareList& userSoftwareList();

} // namespace velmora::app
