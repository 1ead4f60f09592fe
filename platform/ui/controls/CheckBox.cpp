#include "platform/ui/controls/CheckBox.h"

#include "platform/ui/controls/CheckBoxWidget.h"

namespace velmora::platform {

ControlWidget* CheckBox::create(const ControlDesign& /*design*/, ControlParent& parent) {
    return new CheckBoxWidget(parent.widget);
}

CheckBox::CheckBox(const Control& control)
    : Control(ofKind<CheckBoxWidget>(control)) {}

CheckBoxWidget* CheckBox::widget() const {
    return static_cast<CheckBoxWidget*>(controlWidget());
}

bool CheckBox::checked() const {
    const CheckBoxWidget* box = widget();
    return box && box->checked();
}

void CheckBox::setChecked(bool checked) {
    if (CheckBoxWidget* box = widget())
        box->setChecked(checked);
}

} // namespace velmora::platform
