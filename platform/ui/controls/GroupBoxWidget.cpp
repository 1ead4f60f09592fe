#include "platform/ui/controls/GroupBoxWidget.h"

#include "platform/ui/QtText.h"

#include <QPainter>

namespace velmora::platform {

Text GroupBoxWidget::text() const {
    return fromQString(title());
}

void GroupBoxWidget::setText(const Text& text) {
    setTitle(toQString(text));
}

void GroupBoxWidget::paintEvent(QPaintEvent*) {
    // Drawn here rather than by the style, which tints the inside: the controls in the box carry the box's own
    // back colour and must not stand out from it.
    constexpr int kCaptionLeft = 8;
    constexpr int kCaptionPadding = 2;
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int lineTop = metrics.height() / 2;
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(QRect(0, lineTop, width() - 1, height() - lineTop - 1));
    if (title().isEmpty())
        return;
    const QRect caption(kCaptionLeft, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionPadding, metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
}

} // namespace velmora::platform
