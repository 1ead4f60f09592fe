/*
 * Paints the caption itself, so that it can lie over a picture and in a rectangle of its own. A
 * new text or picture goes through fitCaption, which settles font, geometry and caption rectangle
 * for paintEvent to use.
 */
#include "platform/ui/controls/LabelWidget.h"

#include "platform/ui/CaptionFit.h"
#include "platform/ui/PictureBytes.h"
#include "platform/ui/QtText.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace velmora::platform {

LabelWidget::LabelWidget(QWidget* parent)
    : FittedLabelWidget(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

Text LabelWidget::text() const {
    return fromQString(QLabel::text());
}

void LabelWidget::setText(const Text& text) {
    QLabel::setText(toQString(text));
    fitCaption();
}

Qt::Alignment LabelWidget::captionAlignment() const {
    return m_picture.isNull() ? alignment() : Qt::AlignCenter;
}

void LabelWidget::fitCaption() {
    // Starts from the parent's font, because the label's own is overwritten by the fit.
    const QFont designFont = parentWidget() ? parentWidget()->font() : QApplication::font();
    const CaptionFit fit = captionFit(*this, m_place, QLabel::text(), designFont, captionAlignment(),
                                      m_picture.isNull() ? CaptionRoom::BesideTheBox : CaptionRoom::OnTheBox);
    setFont(fit.font);
    m_captionRect = fit.captionRect;
    if (geometry() != fit.shown)
        setGeometry(fit.shown);
    // The picture or the caption's rectangle can change while font and geometry stay the same,
    // which alone would cause no repaint.
    update();
}

void LabelWidget::setPicture(const Bytes& bytes) {
    m_picture = picturePixmap(bytes);
    fitCaption();
}

void LabelWidget::click() {
    raiseEvent(Event::PointerPressed, {1, 0, 0});
}

void LabelWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint at = pointInPlace(*event);
    raiseEvent(Event::PointerPressed, {event->button() == Qt::RightButton ? 2 : 1, at.x(), at.y()});
    QLabel::mousePressEvent(event);
}

void LabelWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (!m_picture.isNull()) {
        // The place is in the parent's coordinates: at x = 100 with the label at x = 90, the
        // picture starts at x = 10.
        const QRect box = m_place.translated(-pos());
        painter.setClipRect(box);
        painter.drawPixmap(box.topLeft(), m_picture);
        // The picture is cut at the box, but the caption may reach beyond it.
        painter.setClipping(false);
    }
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(m_captionRect, static_cast<int>(captionAlignment()), QLabel::text());
}

} // namespace velmora::platform
