#pragma once

#include "platform/ui/Color.h"

namespace velmora::app {

// The skin colours every window shares, in color.ini beside the program, section "face": "bg" the background,
// "fg" the fill of panels and frames, "ln" the line of frames.
class ColorScheme {
public:
    static void write(platform::Color background, platform::Color fill, platform::Color line);
    // Read anew on every call; a missing file or key gives 0.
    static platform::Color read(const char* key);
};

} // namespace velmora::app
