#include "app/ColorScheme.h"

#include "platform/files/IniFile.h"
#include "platform/files/Paths.h"
#include "platform/text/Numbers.h"
#include "platform/text/TextOps.h"

#include <cstring>
#include <optional>

namespace velmora::app {
namespace {

using platform::Color;
using platform::Text;

struct Colors {
    Color background;
    Color fill;
    Color line;
};

// The colours of the last write, while the file does not hold them. Used on the user-interface thread only.
std::optional<Colors>& unwrittenColors() {
    static std::optional<Colors> colors;
    return colors;
}

Text colorText(Color color) {
    return platform::valueToText(static_cast<double>(color));
}

} // namespace

Text ColorScheme::filePath() {
    return platform::programFolder() + "\\color.ini";
}

bool ColorScheme::write(Color background, Color fill, Color line) {
    const bool written = platform::iniWriteTexts(
        filePath(), "face", {{"bg", colorText(background)}, {"fg", colorText(fill)}, {"ln", colorText(line)}});
    if (written)
        unwrittenColors().reset();
    else
        unwrittenColors() = Colors{background, fill, line};
    return written;
}

Color ColorScheme::read(const char* key) {
    if (const std::optional<Colors>& kept = unwrittenColors()) {
        if (std::strcmp(key, "bg") == 0)
            return kept->background;
        if (std::strcmp(key, "fg") == 0)
            return kept->fill;
        if (std::strcmp(key, "ln") == 0)
            return kept->line;
    }
    const Text text = platform::iniReadText(filePath(), "face", key);
    return static_cast<Color>(platform::toInt32(platform::textToNumber(text)));
}

void ColorScheme::reset() {
    unwrittenColors().reset();
}

} // namespace velmora::app
