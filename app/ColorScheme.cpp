#include "app/ColorScheme.h"

#include "platform/files/IniFile.h"
#include "platform/files/Paths.h"
#include "platform/text/Numbers.h"
#include "platform/text/TextOps.h"

namespace velmora::app {
namespace {

using platform::Text;

Text colorText(platform::Color color) {
    return platform::valueToText(static_cast<double>(color));
}

} // namespace

Text ColorScheme::filePath() {
    return platform::programFolder() + "\\color.ini";
}

void ColorScheme::write(platform::Color background, platform::Color fill, platform::Color line) {
    platform::iniWriteTexts(filePath(), "face",
                            {{"bg", colorText(background)}, {"fg", colorText(fill)}, {"ln", colorText(line)}});
}

platform::Color ColorScheme::read(const char* key) {
    const Text text = platform::iniReadText(filePath(), "face", key);
    return static_cast<platform::Color>(platform::toInt32(platform::textToNumber(text)));
}

} // namespace velmora::app
