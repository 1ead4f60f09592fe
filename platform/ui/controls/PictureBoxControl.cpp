/*
 * Shows a picture decoded from file bytes in a label's top-left corner and reports presses as
 * events.
 */
#include "platform/ui/controls/PictureBoxControl.h"

#include <QMouseEvent>
#include <QPixmap>

namespace velmora::platform {

PictureBoxControl::PictureBoxControl(QWidget* parent)
    : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureBoxControl::setPicture(const Bytes& bytes) {
    QPixmap picture;
    // Bytes that cannot be decoded leave the pixmap null, which replaces the earlier picture and
    // makes hasPicture false.
    picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size()));
    setPixmap(picture);
}

bool PictureBoxControl::hasPicture() const {
    return !pixmap().isNull();
}

void PictureBoxControl::click() {
    raiseEvent(Event::PointerPressed, {1, 0, 0});
}

void PictureBoxControl::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // The right button is 2, any other 1.
    raiseEvent(Event::PointerPressed, {event->button() == Qt::RightButton ? 2 : 1, at.x(), at.y()});
    QLabel::mousePressEvent(event);
}

} // namespace velmora::platform
