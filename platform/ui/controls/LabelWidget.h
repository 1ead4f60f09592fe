#pragma once

#include "platform/ui/ControlWidget.h"

#include <QLabel>
#include <QPixmap>

namespace velmora::platform {

// A caption, optionally drawn over a picture (the login tabs); also the transparent label. The whole caption shows
// in the window's font (CaptionFit).
class LabelWidget : public QLabel, public ControlWidget {
public:
    explicit LabelWidget(QWidget* parent);

    QWidget* widget() override { return this; }
    QRect place() override { return m_place; }
    void setPlace(const QRect& place) override;
    Text text() const override;
    void setText(const Text& text) override;
    void setPicture(const Bytes& bytes);
    void click() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Sizes the label and its font to the caption; the neighbours it keeps clear of may be made after it, so this
    // runs again when the label is shown.
    void fitCaption();
    Qt::Alignment captionAlignment() const;

    QRect m_place;
    QRect m_captionRect; // in the label's own coordinates
    QPixmap m_picture;
};

} // namespace velmora::platform
