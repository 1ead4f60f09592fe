#pragma once

#include "platform/ui/ControlWidget.h"

#include <QPushButton>

namespace velmora::platform {

// A push button. Its caption shows as written: "&" is a character of its own, not an access key.
class ButtonWidget : public QPushButton, public ControlWidget {
public:
    explicit ButtonWidget(QWidget* parent);

    QWidget* widget() override { return this; }
    Text text() const override;
    void setText(const Text& text) override;
    void click() override { QPushButton::click(); }

private:
    Text m_caption;
};

} // namespace velmora::platform
