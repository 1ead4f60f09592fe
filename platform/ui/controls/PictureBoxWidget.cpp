/*
 * Shows the picture that picturePixmap makes of file bytes in a label's top-left corner, and
 * reports presses as events.
 */
#include "platform/ui/controls/PictureBoxWidget.h"

#include "platform/ui/PictureBytes.h"

#include <QMouseEvent>

namespace velmora::platform {

PictureBoxWidget::PictureBoxWidget(QWidget* parent)
    : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureBoxWidget::setPicture(const Bytes& bytes) {
    setPixmap(picturePixmap(bytes));
}

bool PictureBoxWidget::hasPicture() const {
    return !pixmap().isNull();
}

// Raises the same event as a left press at 0, 0.
void PictureBoxWidget::click() {
    raiseEvent(Event::PointerPressed, {1, 0, 0});
}

void PictureBoxWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // The right button is reported as 2, any other as 1.
    raiseEvent(Event::PointerPressed, {event->button() == Qt::RightButton ? 2 : 1, at.x(), at.y()});
    QLabel::mousePressEvent(event);
}

} // namespace velmora::platform
