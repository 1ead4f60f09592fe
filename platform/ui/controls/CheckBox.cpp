/*
 * Creates check boxes and radio buttons, and reads or sets the checked state of either through
 * their common Qt base class.
 */
#include "platform/ui/controls/CheckBox.h"

#include "platform/ui/controls/CheckBoxWidget.h"

namespace velmora::platform {
namespace {

// The unchecked cast holds only while both widget kinds derive from QAbstractButton; another kind
// added to the constructor's list must do so too.
QAbstractButton* buttonOf(ControlWidget* control) {
    return control ? static_cast<QAbstractButton*>(control->widget()) : nullptr;
}

} // namespace

ControlWidget* CheckBox::create(const ControlDesign& /*design*/, ControlParent& parent) {
    return new CheckBoxWidget(parent.widget);
}

ControlWidget* CheckBox::createRadioButton(const ControlDesign& /*design*/, ControlParent& parent) {
    return new RadioButtonWidget(parent.widget);
}

CheckBox::CheckBox(const Control& control)
    : Control(ofKind<CheckBoxWidget, RadioButtonWidget>(control)) {}

// A handle without a widget reads as unchecked.
bool CheckBox::checked() const {
    const QAbstractButton* button = buttonOf(controlWidget());
    return button && button->isChecked();
}

// Qt emits no clicked signal for this, so a change by the program raises no Clicked event.
void CheckBox::setChecked(bool checked) {
    if (QAbstractButton* button = buttonOf(controlWidget()))
        button->setChecked(checked);
}

} // namespace velmora::platform
