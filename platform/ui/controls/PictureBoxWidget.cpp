#include "platform/ui/controls/PictureBoxWidget.h"

#include <QMouseEvent>
#include <QPixmap>

namespace velmora::platform {

PictureBoxWidget::PictureBoxWidget(QWidget* parent)
    : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureBoxWidget::setPicture(const Bytes& bytes) {
    QPixmap picture;
    picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size()));
    setPixmap(picture);
}

bool PictureBoxWidget::hasPicture() const {
    return !pixmap().isNull();
}

void PictureBoxWidget::click() {
    raiseEvent(Event::PointerPressed, {1, 0, 0});
}

void PictureBoxWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    raiseEvent(Event::PointerPressed, {event->button() == Qt::RightButton ? 2 : 1, at.x(), at.y()});
    QLabel::mousePressEvent(event);
}

} // namespace velmora::platform
