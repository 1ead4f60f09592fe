#pragma once

#include "platform/text/Text.h"

#include <memory>
#include <mutex>
#include <vector>

namespace velmora::mainwindow {

using platform::Text;

// One product that the member owns.
struct UserSoftwareEntry {
    int ownedProductNumber = 0;
};

// The member's products as the last user-software fetch left them, in reply order, duplicates kept. Replaced whole
// by each fetch, like SoftwareCatalog.
class UserSoftwareList {
public:
    using Entries = std::vector<UserSoftwareEntry>;

    std::shared_ptr<const Entries> snapshot() const;
    void replace(Entries entries);
    void clear() { replace({}); }
    int count() const;

    // One entry per record of at least 6 fields, from field 3.
    static Entries parseReply(const Text& reply);

private:
    mutable std::mutex m_mutex;
    std::shared_ptr<const Entries> m_entries = std::make_shared<const Entries>();
};

UserSoftwareList& userSoftwareList();

} // namespace velmora::mainwindow
