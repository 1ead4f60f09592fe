#pragma once

#include "platform/ui/ControlWidget.h"

#include <QLabel>
#include <QPixmap>

namespace velmora::platform {

// A caption, optionally drawn over a picture (the login tabs); also the transparent label.
class LabelWidget : public QLabel, public ControlWidget {
public:
    explicit LabelWidget(QWidget* parent);

    QWidget* widget() override { return this; }
    Text text() const override;
    void setText(const Text& text) override;
    void setPicture(const Bytes& bytes);
    void click() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A caption wider than its label is drawn a little smaller rather than cut off.
    void fitCaption();

    QPixmap m_picture;
};

} // namespace velmora::platform
