#pragma once

#include "platform/ui/ControlWidget.h"

#include <QLabel>

namespace velmora::platform {

// A picture at its own size in the top-left corner.
class PictureBoxWidget : public QLabel, public ControlWidget {
public:
    explicit PictureBoxWidget(QWidget* parent);

    QWidget* widget() override { return this; }
    void setPicture(const Bytes& bytes);
    bool hasPicture() const;
    void click() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace velmora::platform
