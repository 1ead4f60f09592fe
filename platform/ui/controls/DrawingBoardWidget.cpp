/*
 * A widget that paints a picture it keeps in memory. Setting a picture, copying between boards and
 * growing on resize all change that one image, and painting only shows it at the top-left corner.
 */
#include "platform/ui/controls/DrawingBoardWidget.h"

#include "platform/ui/PictureBytes.h"

#include <QPainter>

namespace velmora::platform {
namespace {

// At least 1 by 1, because a QImage of zero size is null and cannot be painted on.
QImage barePicture(QSize size) {
    QImage picture(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

} // namespace

DrawingBoardWidget::DrawingBoardWidget(QWidget* parent, QSize size)
    : QWidget(parent)
    , m_picture(barePicture(size)) {}

void DrawingBoardWidget::setPicture(const Bytes& bytes) {
    QImage loaded = pictureImage(bytes);
    if (loaded.isNull())
        loaded = barePicture(size());
    m_picture = loaded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    update();
}

void DrawingBoardWidget::copyFrom(const DrawingBoardWidget& source, const QRect& from, QPoint to) {
    // The part outside the source is cut off, and the target point moves by as much. Copying 20
    // wide from x -5 takes 15 pixels from x 0 and draws them 5 further right.
    const QRect inSource = from & source.m_picture.rect();
    if (inSource.isEmpty())
        return;
    // A copy first: the source may be this board.
    const QImage pixels = source.m_picture.copy(inSource);
    QPainter painter(&m_picture);
    // Source mode replaces the target's pixels, alpha included; the default mode would blend
    // transparent ones with what was there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(to + (inSource.topLeft() - from.topLeft()), pixels);
    painter.end();
    update();
}

void DrawingBoardWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

void DrawingBoardWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The picture covers the board at least, keeping what was drawn.
    const QSize needed = m_picture.size().expandedTo(size());
    // The picture grows but never shrinks here: an 80 by 60 picture on a 100 by 50 board becomes
    // 100 by 60.
    if (needed == m_picture.size())
        return;
    QImage grown = barePicture(needed);
    QPainter painter(&grown);
    painter.drawImage(0, 0, m_picture);
    painter.end();
    m_picture = grown;
}

} // namespace velmora::platform
