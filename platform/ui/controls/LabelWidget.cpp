#include "platform/ui/controls/LabelWidget.h"

#include "platform/ui/QtText.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace velmora::platform {

LabelWidget::LabelWidget(QWidget* parent)
    : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

Text LabelWidget::text() const {
    return fromQString(QLabel::text());
}

void LabelWidget::setText(const Text& text) {
    QLabel::setText(toQString(text));
    fitCaption();
}

void LabelWidget::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fitCaption();
}

void LabelWidget::fitCaption() {
    constexpr int kSmallestPixelSize = 9;
    QFont fitted = parentWidget() ? parentWidget()->font() : font();
    const int designSize = fitted.pixelSize() > 0 ? fitted.pixelSize() : 12;
    for (int size = designSize; size >= kSmallestPixelSize; --size) {
        fitted.setPixelSize(size);
        if (QFontMetrics(fitted).horizontalAdvance(QLabel::text()) <= width())
            break;
    }
    setFont(fitted);
}

void LabelWidget::setPicture(const Bytes& bytes) {
    m_picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size()));
    update();
}

void LabelWidget::click() {
    raiseEvent(Event::PointerPressed, {1, 0, 0});
}

void LabelWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    raiseEvent(Event::PointerPressed, {event->button() == Qt::RightButton ? 2 : 1, at.x(), at.y()});
    QLabel::mousePressEvent(event);
}

void LabelWidget::paintEvent(QPaintEvent* event) {
    if (m_picture.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, QLabel::text());
}

} // namespace velmora::platform
