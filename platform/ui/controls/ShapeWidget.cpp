/*
 * Keeps two colours and paints from them: a setter stores its colour and schedules a repaint, and
 * kNoColor leaves that part undrawn.
 */
#include "platform/ui/controls/ShapeWidget.h"

#include "platform/ui/QtColor.h"

#include <QPainter>

namespace velmora::platform {

ShapeWidget::ShapeWidget(QWidget* parent)
    : QWidget(parent) {}

void ShapeWidget::setFillColor(Color color) {
    m_fill = color;
    update();
}

void ShapeWidget::setLineColor(Color color) {
    m_line = color;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_fill != kNoColor)
        painter.fillRect(rect(), toQColor(m_fill));
    if (m_line != kNoColor) {
        painter.setPen(toQColor(m_line));
        // Without the -1, the right and bottom edges would fall just outside the widget and be
        // clipped.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace velmora::platform
