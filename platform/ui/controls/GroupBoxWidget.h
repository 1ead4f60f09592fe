#pragma once

#include "platform/ui/ControlWidget.h"

#include <QGroupBox>

namespace velmora::platform {

// A frame with its caption on the top line, over the group box's back colour.
class GroupBoxWidget : public QGroupBox, public ControlWidget {
public:
    explicit GroupBoxWidget(QWidget* parent)
        : QGroupBox(parent) {}

    QWidget* widget() override { return this; }
    Text text() const override;
    void setText(const Text& text) override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace velmora::platform
