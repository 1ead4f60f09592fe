#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Design.h"

namespace velmora::platform {

class CheckBoxWidget;

// A check box with its caption.
class CheckBox : public Control {
    static ControlWidget* create(const ControlDesign& design, ControlParent& parent);

public:
    static constexpr ControlType kType{"check box", &create};

    CheckBox() = default;
    // `control` as a check box.
    explicit CheckBox(const Control& control);

    bool checked() const;
    void setChecked(bool checked);

private:
    CheckBoxWidget* widget() const;
};

} // namespace velmora::platform
