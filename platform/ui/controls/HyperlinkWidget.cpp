/*
 * Shows a blue underlined caption and reports presses and clicks as events. A new caption is
 * fitted again from the design font; the address plays no part in either.
 */
#include "platform/ui/controls/HyperlinkWidget.h"

#include "platform/ui/CaptionFit.h"
#include "platform/ui/QtText.h"

#include <QMouseEvent>

namespace velmora::platform {

HyperlinkWidget::HyperlinkWidget(QWidget* parent)
    : FittedLabelWidget(parent)
    , m_designFont(font()) {
    setCursor(Qt::PointingHandCursor);
    m_designFont.setUnderline(true);
    setFont(m_designFont);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0xCC));
    setPalette(palette);
}

void HyperlinkWidget::setText(const Text& text) {
    m_caption = text;
    QLabel::setText(toQString(text));
    fitCaption();
}

void HyperlinkWidget::fitCaption() {
    // Drawn by the label itself from its left edge, where a left-aligned caption's fit begins.
    const CaptionFit fit = captionFit(*this, m_place, QLabel::text(), m_designFont, Qt::AlignLeft);
    // This replaces font(), so fits start from m_designFont: one fit would otherwise build on the
    // result of the last.
    setFont(fit.font);
    if (geometry() != fit.shown)
        setGeometry(fit.shown);
}

// Raises a left press at 0, 0 and then the click, the order a real press and release give.
void HyperlinkWidget::click() {
    raiseEvent(Event::PointerPressed, {1, 0, 0});
    raiseEvent(Event::Clicked);
}

void HyperlinkWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint at = pointInPlace(*event);
    raiseEvent(Event::PointerPressed, {event->button() == Qt::RightButton ? 2 : 1, at.x(), at.y()});
    QLabel::mousePressEvent(event);
}

// Letting go outside the label cancels the click.
void HyperlinkWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        raiseEvent(Event::Clicked);
    QLabel::mouseReleaseEvent(event);
}

} // namespace velmora::platform
