#pragma once

#include "platform/text/Text.h"

namespace velmora::mainwindow {

// What the status bar shows of a count reply: the number it reads as, written back as text (0 for an empty or
// failed reply).
platform::Text shownCount(const platform::Text& reply);

} // namespace velmora::mainwindow
