/*
 * Turns a filled-in report into a request address and fetches it. submitTestInfo builds the
 * address from the base and the report's texts, then hands back whatever tryFetchReply gives,
 * without interpreting it. Both functions work only from their arguments, so a worker can run them
 * on copies.
 */
#include "report/TestInfoReport.h"

#include "platform/text/TextOps.h"
#include "service/Address.h"
#include "service/Reply.h"

namespace velmora::report {
namespace {

// Only the CR LF pair is replaced: "a\r\nb" becomes "a<br>b", while a lone LF stays.
Text withHtmlBreaks(const Text& text) {
    return platform::replaceAll(text, "\r\n", "<br>");
}

} // namespace

// The operation is fixed to "add". The account name goes out as username and the reporter's own as
// username1, so the two are easily swapped.
Text testInfoReportAddress(const Text& base, const TestInfoReport& report) {
    return service::buildAddress(base, "/vpx/add_test_info.asp",
                                 {{"username", report.userName},
                                  {"itemname", report.itemName},
                                  {"itemver", report.itemVersion},
                                  {"itemtype", report.itemType},
                                  {"item_wz", report.problemPlace},
                                  {"item_jian", withHtmlBreaks(report.summary)},
                                  {"username1", report.reporterName},
                                  {"nativel_sheng", report.province},
                                  {"nativel_shi", report.city},
                                  {"identid", report.identityNumber},
                                  {"address", report.homeAddress},
                                  {"zip", report.homeZip},
                                  {"address1", report.mailingAddress},
                                  {"zip1", report.mailingZip},
                                  {"email", report.email},
                                  {"movetel", report.mobilePhone},
                                  {"tel", report.phone},
                                  {"item_all", withHtmlBreaks(report.details)},
                                  {"op_type", "add"},
                                  {"itemstate", report.itemState},
                                  {"item_id", report.itemId}});
}

std::optional<Text> submitTestInfo(const Text& base, const TestInfoReport& report) {
    // Blocks until the fetch ends. An empty optional means no reply, which differs from a reply
    // that is an empty text.
    return service::tryFetchReply(testInfoReportAddress(base, report));
}

} // namespace velmora::report
