#include "platform/ui/controls/HyperlinkWidget.h"

#include "platform/ui/QtText.h"

#include <QMouseEvent>

namespace velmora::platform {

HyperlinkWidget::HyperlinkWidget(QWidget* parent)
    : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0xCC));
    setPalette(palette);
}

void HyperlinkWidget::setText(const Text& text) {
    m_caption = text;
    QLabel::setText(toQString(text));
}

void HyperlinkWidget::click() {
    raiseEvent(Event::PointerPressed, {1, 0, 0});
    raiseEvent(Event::Clicked);
}

void HyperlinkWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    raiseEvent(Event::PointerPressed, {event->button() == Qt::RightButton ? 2 : 1, at.x(), at.y()});
    QLabel::mousePressEvent(event);
}

void HyperlinkWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        raiseEvent(Event::Clicked);
    QLabel::mouseReleaseEvent(event);
}

} // namespace velmora::platform
