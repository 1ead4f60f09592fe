/*
 * A radio button whose checked state is reached by plain methods, for callers that know its type.
 */
#pragma once

#include "platform/ui/ControlWidget.h"

#include <QRadioButton>

namespace velmora::platform {

class RadioButtonWidget : public QRadioButton, public ControlWidget {
public:
    explicit RadioButtonWidget(QWidget* parent);

    QWidget* widget() override { return this; }
    Text text() const override;
    void setText(const Text& text) override;
    bool checked() const { return isChecked(); }
    void setChecked(bool on) { QRadioButton::setChecked(on); }
    // Checks the button and raises Clicked; a disabled button ignores it.
    void click() override { QRadioButton::click(); }
};

} // namespace velmora::platform
