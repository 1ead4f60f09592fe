/*
 * Stores and reads the skin colours as number text in an INI file, with a copy in memory to fall
 * back on when writing fails. read() looks in that copy first, so the colours last set win over
 * older ones in the file.
 */
#include "app/ColorScheme.h"

#include "platform/files/IniFile.h"
#include "platform/files/Paths.h"
#include "platform/text/Numbers.h"
#include "platform/text/TextOps.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace velmora::app {
namespace {

using platform::Color;
using platform::Text;

using Entries = std::vector<std::pair<Text, Text>>;

// The keys of the last write, while the file does not hold them. Used on the user-interface thread only.
Entries& unwrittenColors() {
    static Entries entries;
    return entries;
}

Text colorText(Color color) {
    return platform::valueToText(static_cast<double>(color));
}

} // namespace

Text ColorScheme::filePath() {
    return platform::programFolder() + "\\color.ini";
}

bool ColorScheme::write(Color background, Color fill, Color line) {
    Entries entries = {{"bg", colorText(background)}, {"fg", colorText(fill)}, {"ln", colorText(line)}};
    const bool written = platform::iniWriteTexts(filePath(), "face", entries);
    // A failed write keeps all three keys together. A successful one empties the copy, or read()
    // would go on preferring outdated colours to the file.
    unwrittenColors() = written ? Entries() : std::move(entries);
    return written;
}

Color ColorScheme::read(const char* key) {
    const Entries& kept = unwrittenColors();
    const auto unwritten =
        std::find_if(kept.begin(), kept.end(), [key](const auto& entry) { return entry.first == key; });
    const Text text = unwritten != kept.end() ? unwritten->second : platform::iniReadText(filePath(), "face", key);
    // Undoes colorText: text to number, then to a 32-bit integer, then to Color.
    return static_cast<Color>(platform::toInt32(platform::textToNumber(text)));
}

void ColorScheme::reset() {
    unwrittenColors().clear();
}

} // namespace velmora::app
