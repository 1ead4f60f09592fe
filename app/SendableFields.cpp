/*
 * Checks boxes before a request is sent and reports the first unsendable one under its label's
 * text.
 */
#include "app/SendableFields.h"

#include "platform/text/TextOps.h"
#include "platform/ui/UserDialogs.h"

#include <string>

namespace velmora::app {
namespace {

using platform::Text;
using platform::operator""_gbk;

// The label "用户名：" names the field 用户名.
Text fieldName(const Text& caption) {
    // Trimmed first, since a trailing blank would hide the colon from ends_with; the second trim
    // removes blanks before the colon, so "Name : " gives "Name".
    std::string name = platform::trimBlanks(caption).bytes();
    for (const std::string& colon : {std::string(":"), "："_gbk.bytes()})
        if (name.ends_with(colon))
            name.resize(name.size() - colon.size());
    return platform::trimBlanks(Text(name));
}

} // namespace

bool fieldsSendable(std::initializer_list<SendableField> fields) {
    for (const SendableField& field : fields) {
        if (field.box.exactText())
            continue;
        platform::messageBox("“"_gbk + fieldName(field.label.text()) +
                                 "”中有无法发送的字符（例如表情符号），请修改后再试。"_gbk,
                             platform::MessageIcon::Error, platform::MessageButtons::Ok);
        // Stopping here shows one message per attempt; an empty list passes.
        return false;
    }
    return true;
}

} // namespace velmora::app
