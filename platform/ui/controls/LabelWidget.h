#pragma once

#include "platform/ui/controls/FittedLabelWidget.h"

#include <QPixmap>

namespace velmora::platform {

// A caption, optionally drawn over a picture (the login tabs); also the transparent label.
class LabelWidget : public FittedLabelWidget {
public:
    explicit LabelWidget(QWidget* parent);

    Text text() const override;
    void setText(const Text& text) override;
    void setPicture(const Bytes& bytes);
    void click() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void fitCaption() override;

private:
    Qt::Alignment captionAlignment() const;

    QRect m_captionRect; // in the label's own coordinates
    QPixmap m_picture;
};

} // namespace velmora::platform
