#pragma once

#include "platform/ui/ControlWidget.h"

#include <QPushButton>

namespace velmora::platform {

class ButtonWidget : public QPushButton, public ControlWidget {
public:
    explicit ButtonWidget(QWidget* parent);

    QWidget* widget() override { return this; }
    Text text() const override;
    void setText(const Text& text) override;
    void click() override { QPushButton::click(); }
};

} // namespace velmora::platform
