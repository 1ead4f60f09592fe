#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Design.h"

namespace velmora::platform {

class RadioButtonWidget;

// A radio button with its caption.
class RadioButton : public Control {
    static ControlWidget* create(const ControlDesign& design, ControlParent& parent);

public:
    static constexpr ControlType kType{"radio button", &create};

    RadioButton() = default;
    // `control` as a radio button.
    explicit RadioButton(const Control& control);

    bool checked() const;
    void setChecked(bool checked);

private:
    RadioButtonWidget* widget() const;
};

} // namespace velmora::platform
