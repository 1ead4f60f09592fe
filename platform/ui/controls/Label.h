#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Design.h"

namespace velmora::platform {

// A caption, optionally drawn over a picture; the transparent label draws no background of its own.
class Label : public Control {
    static ControlWidget* create(const ControlDesign& design, ControlParent& parent);
    static ControlWidget* createTransparent(const ControlDesign& design, ControlParent& parent);

public:
    static constexpr ControlType kType{"label", &create};
    static constexpr ControlType kTransparent{"transparent label", &createTransparent};

    Label() = default;
    // `control` as a label.
    explicit Label(const Control& control);

    // The picture drawn behind the caption, from its file bytes.
    void setPicture(const Bytes& bytes);
};

} // namespace velmora::platform
