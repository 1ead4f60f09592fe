/*
 * A radio button whose caption, checked state and clicks are reached through overrides of
 * ControlWidget.
 */
#pragma once

#include "platform/ui/ControlWidget.h"

#include <QRadioButton>

namespace velmora::platform {

class RadioButtonControl : public QRadioButton, public ControlWidget {
public:
    explicit RadioButtonControl(QWidget* parent);

    QWidget* widget() override { return this; }
    Text text() const override;
    void setText(const Text& text) override;
    bool checked() const override { return isChecked(); }
    void setChecked(bool on) override { QRadioButton::setChecked(on); }
    // Checks the button and raises Clicked, as a user's click does; a disabled button ignores it.
    void click() override { QRadioButton::click(); }
};

} // namespace velmora::platform
