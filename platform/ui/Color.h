#pragma once

#include <QColor>

#include <cstdint>

namespace velmora::platform {

// Colours are 0x00BBGGRR: red in the low byte.
using Color = std::uint32_t;
inline constexpr Color kNoColor = 0xFFFFFFFFu;

inline QColor toQColor(Color color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

inline Color fromQColor(const QColor& color) {
    return static_cast<Color>(color.red()) | (static_cast<Color>(color.green()) << 8) |
           (static_cast<Color>(color.blue()) << 16);
}

} // namespace velmora::platform
