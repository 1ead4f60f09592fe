#include "app/ColorScheme.h"

#include "platform/files/IniFile.h"
#include "platform/files/Paths.h"
#include "platform/text/Numbers.h"
#include "platform/text/TextOps.h"

namespace velmora::app {
namespace {

using platform::Text;

Text colorFile() {
    return platform::programFolder() + "\\color.ini";
}

void writeKey(const char* key, platform::Color color) {
    platform::iniWriteText(colorFile(), "face", key, platform::valueToText(static_cast<double>(color)));
}

} // namespace

void ColorScheme::write(platform::Color background, platform::Color fill, platform::Color line) {
    writeKey("bg", background);
    writeKey("fg", fill);
    writeKey("ln", line);
}

platform::Color ColorScheme::read(const char* key) {
    const Text text = platform::iniReadText(colorFile(), "face", key);
    return static_cast<platform::Color>(platform::toInt32(platform::textToNumber(text)));
}

} // namespace velmora::app
