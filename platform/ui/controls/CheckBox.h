#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Design.h"

namespace velmora::platform {

// A check box, or a radio button: a captioned button with a checked state.
class CheckBox : public Control {
    static ControlWidget* create(const ControlDesign& design, ControlParent& parent);
    static ControlWidget* createRadioButton(const ControlDesign& design, ControlParent& parent);

public:
    static constexpr ControlType kType{"check box", &create};
    static constexpr ControlType kRadioButton{"radio button", &createRadioButton};

    CheckBox() = default;
    // `control` as a check box.
    explicit CheckBox(const Control& control);

    bool checked() const;
    void setChecked(bool checked);
};

} // namespace velmora::platform
