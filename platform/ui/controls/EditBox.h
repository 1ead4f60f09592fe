#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Design.h"

namespace velmora::platform {

// A one-line edit box, the password kind masking its text with "*"; or a multi-line one, in which Tab moves on to
// the next control as in the one-line boxes. The read-only kinds show a text that only the program sets.
class EditBox : public Control {
    static ControlWidget* create(const ControlDesign& design, ControlParent& parent);
    static ControlWidget* createPassword(const ControlDesign& design, ControlParent& parent);
    static ControlWidget* createReadOnly(const ControlDesign& design, ControlParent& parent);
    static ControlWidget* createMultiLine(const ControlDesign& design, ControlParent& parent);
    static ControlWidget* createReadOnlyMultiLine(const ControlDesign& design, ControlParent& parent);

public:
    static constexpr ControlType kType{"edit box", &create};
    static constexpr ControlType kPassword{"password edit box", &createPassword};
    static constexpr ControlType kReadOnly{"read-only edit box", &createReadOnly};
    static constexpr ControlType kMultiLine{"multi-line edit box", &createMultiLine};
    static constexpr ControlType kReadOnlyMultiLine{"read-only multi-line edit box", &createReadOnlyMultiLine};

    EditBox() = default;
    // `control` as an edit box.
    explicit EditBox(const Control& control);

    void appendText(const Text& more);
    // One character, not one byte: a two-byte GBK character or an emoji goes whole.
    void removeLastCharacter();
};

} // namespace velmora::platform
