/*
 * Converts the program's packed colours to Qt's and paints widget backgrounds through the palette.
 */
#pragma once

#include "platform/ui/Color.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace velmora::platform {

inline QColor toQColor(Color color) {
    // Red sits in the lowest byte: 0xFFCC99 becomes red 0x99, green 0xCC, blue 0xFF.
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

// The widget's whole background in `color`.
inline void fillBackground(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color);
    widget.setPalette(palette);
    // Without this a child widget leaves the colour unpainted.
    widget.setAutoFillBackground(true);
}

} // namespace velmora::platform
