/*
 * Paints a push button by hand from its current state: face and border first, then the caption,
 * then a focus mark. Pressed wins over hovered, and a disabled button ignores the pointer.
 */
#include "platform/ui/controls/SkinnedButtonWidget.h"

#include <QLinearGradient>
#include <QPainter>

namespace velmora::platform {
namespace {

const QColor kBorder(0x87, 0xa4, 0xc6);
const QColor kFaceTop(0xff, 0xff, 0xff);
const QColor kFaceBottom(0xd9, 0xe6, 0xf5);
const QColor kHoveredFaceBottom(0xc4, 0xd8, 0xf0);
const QColor kPressedFace(0xb9, 0xcf, 0xea);
const QColor kCaption(0x1c, 0x3d, 0x66);
const QColor kDisabledCaption(0x9a, 0x9a, 0x9a);

} // namespace

SkinnedButtonWidget::SkinnedButtonWidget(QWidget* parent)
    : ButtonWidget(parent) {
    // Makes Qt repaint on pointer enter and leave, which the underMouse() test in paintEvent
    // relies on.
    setAttribute(Qt::WA_Hover); // the face lightens under the pointer
}

void SkinnedButtonWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inward centres the one-pixel border on whole pixels, keeping its straight edges
    // sharp under antialiasing.
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (isDown()) {
        painter.setBrush(kPressedFace);
    } else {
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, kFaceTop);
        gradient.setColorAt(1, isEnabled() && underMouse() ? kHoveredFaceBottom : kFaceBottom);
        painter.setBrush(gradient);
    }
    painter.setPen(kBorder);
    painter.drawRoundedRect(face, 3, 3);

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(isEnabled() ? kCaption : kDisabledCaption);
    // TextShowMnemonic turns "&Open" into "Open" with the O underlined.
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, QPushButton::text());
    if (hasFocus()) {
        // The keyboard's place: a dotted line inside the border.
        QPen dotted(kCaption, 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.setBrush(Qt::NoBrush);
        // At width 100 the line runs from pixel 3 to 96, leaving three pixels free on either side.
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

} // namespace velmora::platform
