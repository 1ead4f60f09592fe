/*
 * Paints the fill first and the outline over it, skipping either one while its colour is kNoColor.
 */
#include "platform/ui/controls/ShapeControl.h"

#include <QPainter>

namespace velmora::platform {

ShapeControl::ShapeControl(QWidget* parent)
    : QWidget(parent) {}

void ShapeControl::setFillColor(Color color) {
    m_fill = color;
    update();
}

void ShapeControl::setLineColor(Color color) {
    m_line = color;
    update();
}

void ShapeControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_fill != kNoColor)
        painter.fillRect(rect(), toQColor(m_fill));
    if (m_line != kNoColor) {
        painter.setPen(toQColor(m_line));
        // The one-pixel outline reaches one pixel beyond the rectangle's size, so a width of 10 is
        // passed as 9.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace velmora::platform
