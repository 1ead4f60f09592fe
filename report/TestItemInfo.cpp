/*
 * Builds the request for one project's details, fetches the reply and picks out what the form
 * shows; the functions share no state, so the caller carries the address and then the reply from
 * one to the next.
 */
#include "report/TestItemInfo.h"

#include "report/TestInfoFormState.h"
#include "service/Address.h"
#include "service/Reply.h"

namespace velmora::report {

using platform::operator""_gbk;

Text testItemInfoAddress(const Text& base, const Text& itemId) {
    return service::buildAddress(base, "/vpx/list_item_info_j.asp", {{"item_id", itemId}});
}

std::optional<TestItemInfo> readTestItemInfo(const Text& reply) {
    constexpr int kFieldsNeeded = 15;
    std::optional<TestItemInfo> info;
    for (const Text& record : service::splitRecords(reply)) {
        const platform::TextList fields = service::splitFields(record);
        // Positions count from 1, so a record of exactly 15 fields passes and its last field is
        // the one read as the version.
        if (fields.size() < kFieldsNeeded)
            continue;
        info = TestItemInfo{platform::pieceAt(fields, 2), platform::pieceAt(fields, 3), platform::pieceAt(fields, 15)};
    }
    return info;
}

bool isUnknownItemReply(const Text& reply) {
    return service::replyEquals(reply, "项目资料查询失败"_gbk);
}

Text fetchTestInfoReply(const Text& address) {
    return service::fetchReply(address);
}

} // namespace velmora::report
