// The report form's test-item reply: the project's user name, name and version come whole from fields 2, 3 and 15
// of the last record of 15 fields or more, and from nowhere else; no record that long, nothing.

#include "report/TestItemInfo.h"
#include "service/Reply.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace {

using namespace velmora;
using platform::Text;
using platform::TextList;
using velmora::fuzz::check;

bool holdsSeparator(const Text& field) {
    return platform::splitText(field, service::RecordSeparator).size() > 1 ||
           platform::splitText(field, service::FieldSeparator).size() > 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Text reply(std::string(reinterpret_cast<const char*>(data), size));
    const std::optional<report::TestItemInfo> info = report::readTestItemInfo(reply);

    const TextList records = service::splitRecords(reply);
    std::optional<TextList> last;
    for (auto record = records.rbegin(); record != records.rend() && !last; ++record) {
        TextList fields = service::splitFields(*record);
        if (fields.size() >= 15)
            last = std::move(fields);
    }
    check(info.has_value() == last.has_value());
    if (info) {
        check(info->userName == platform::pieceAt(*last, 2));
        check(info->itemName == platform::pieceAt(*last, 3));
        check(info->itemVersion == platform::pieceAt(*last, 15));
        for (const Text* field : {&info->userName, &info->itemName, &info->itemVersion})
            check(!holdsSeparator(*field));
    }
    // The service's word for an unknown project is one short field: never a project.
    if (report::isUnknownItemReply(reply))
        check(!info);
    return 0;
}
