#pragma once

#include "platform/ui/ControlWidget.h"

#include <QImage>
#include <QWidget>

namespace velmora::platform {

// A board to draw on: its picture over its back colour. Drawn on the user-interface thread only.
class DrawingBoardWidget : public QWidget, public ControlWidget {
public:
    explicit DrawingBoardWidget(QWidget* parent, QSize size);

    QWidget* widget() override { return this; }
    const QImage& picture() const { return m_picture; }
    void setPicture(const Bytes& bytes);
    // Copies `from` of `source`'s picture to `to` of this one, replacing the pixels there.
    void copyFrom(const DrawingBoardWidget& source, const QRect& from, QPoint to);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage m_picture;
};

} // namespace velmora::platform
