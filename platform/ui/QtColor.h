#pragma once

#include "platform/ui/Color.h"

#include <QColor>

namespace velmora::platform {

inline QColor toQColor(Color color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

} // namespace velmora::platform
