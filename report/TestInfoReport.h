#pragma once

#include "platform/text/Text.h"

#include <optional>

namespace velmora::report {

using platform::Text;

// The texts of the form's fields that 保存 sends, in the order the service takes them.
struct TestInfoReport {
    Text userName;
    Text itemName;
    Text itemVersion;
    Text itemType;
    Text problemPlace;
    Text summary;
    Text reporterName;
    Text province;
    Text city;
    Text identityNumber;
    Text homeAddress;
    Text homeZip;
    Text mailingAddress;
    Text mailingZip;
    Text email;
    Text mobilePhone;
    Text phone;
    Text details;
    Text itemState;
    Text itemId;
};

// The address of a new report: the summary and the details with each CR LF as "<br>", the place as it is.
Text testInfoReportAddress(const Text& base, const TestInfoReport& report);

// Sends the report and returns the service's reply as it stands, or none when the request got no reply at all. Runs on
// a worker.
std::optional<Text> submitTestInfo(const Text& base, const TestInfoReport& report);

} // namespace velmora::report
