/*
 * Turns a user-software reply into entries and publishes them as an immutable shared list. A
 * reader holds its snapshot without the lock, so a later replace leaves that list untouched.
 */
#include "mainwindow/UserSoftwareList.h"

#include "platform/text/Numbers.h"
#include "service/Reply.h"

namespace velmora::mainwindow {

std::shared_ptr<const UserSoftwareList::Entries> UserSoftwareList::snapshot() const {
    std::lock_guard lock(m_mutex);
    return m_entries;
}

void UserSoftwareList::replace(Entries entries) {
    // Built before the lock is taken, so that readers don't wait for the allocation.
    auto fresh = std::make_shared<const Entries>(std::move(entries));
    std::lock_guard lock(m_mutex);
    m_entries = std::move(fresh);
}

int UserSoftwareList::count() const {
    return static_cast<int>(snapshot()->size());
}

UserSoftwareList::Entries UserSoftwareList::parseReply(const Text& reply) {
    Entries entries;
    for (const Text& record : service::splitRecords(reply)) {
        const platform::TextList fields = service::splitFields(record);
        // A shorter record is skipped, so the result can hold fewer entries than the reply has
        // records.
        if (fields.size() >= 6)
            entries.push_back({platform::toInt32(platform::textToNumber(platform::pieceAt(fields, 3)))});
    }
    return entries;
}

UserSoftwareList& userSoftwareList() {
    static UserSoftwareList list;
    return list;
}

} // namespace velmora::mainwindow
