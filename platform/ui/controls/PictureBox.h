#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Design.h"

namespace velmora::platform {

// A picture at its own size in the top-left corner.
class PictureBox : public Control {
    static ControlWidget* create(const ControlDesign& design, ControlParent& parent);

public:
    static constexpr ControlType kType{"picture box", &create};

    PictureBox() = default;
    // `control` as a picture box.
    explicit PictureBox(const Control& control);

    // The picture from its file bytes; bytes that are no picture show none.
    void setPicture(const Bytes& bytes);
};

} // namespace velmora::platform
