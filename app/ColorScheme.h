#pragma once

#include "platform/text/Text.h"
#include "platform/ui/Color.h"

namespace velmora::app {

// The skin colours every window shares, in color.ini beside the program, section "face": "bg" the background,
// "fg" the fill of panels and frames, "ln" the line of frames.
class ColorScheme {
public:
    static platform::Text filePath();
    // The three keys in one write of the file. When the file cannot be written (a program folder the user may not
    // write to), the colours are kept in the process and read() gives them in place of the file's. False then.
    static bool write(platform::Color background, platform::Color fill, platform::Color line);
    // Read anew whenever the file has changed; a missing file or key gives 0.
    static platform::Color read(const char* key);
    // Forgets colours kept from a write that failed.
    static void reset();
};

} // namespace velmora::app
