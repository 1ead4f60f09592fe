#pragma once

#include "platform/text/Text.h"
#include "platform/ui/Color.h"

namespace velmora::app {

// The skin colours every window shares, in color.ini beside the program, section "face": "bg" the background,
// "fg" the fill of panels and frames, "ln" the line of frames.
class ColorScheme {
public:
    static platform::Text filePath();
    // The three keys in one write of the file.
    static void write(platform::Color background, platform::Color fill, platform::Color line);
    // Read anew whenever the file has changed; a missing file or key gives 0.
    static platform::Color read(const char* key);
};

} // namespace velmora::app
