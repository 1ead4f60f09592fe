/*
 * Creates the radio button's widget and forwards its checked state; without a widget it reads as
 * unchecked and setting does nothing.
 */
#include "platform/ui/controls/RadioButton.h"

#include "platform/ui/controls/RadioButtonWidget.h"

namespace velmora::platform {

ControlWidget* RadioButton::create(const ControlDesign& /*design*/, ControlParent& parent) {
    return new RadioButtonWidget(parent.widget);
}

RadioButton::RadioButton(const Control& control)
    : Control(ofKind<RadioButtonWidget>(control)) {}

RadioButtonWidget* RadioButton::widget() const {
    // The cast checks nothing: it relies on ofKind in the constructor for the widget's type.
    return static_cast<RadioButtonWidget*>(controlWidget());
}

bool RadioButton::checked() const {
    const RadioButtonWidget* button = widget();
    return button && button->checked();
}

void RadioButton::setChecked(bool checked) {
    if (RadioButtonWidget* button = widget())
        button->setChecked(checked);
}

} // namespace velmora::platform
