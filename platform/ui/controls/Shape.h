#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Design.h"

namespace velmora::platform {

// A filled rectangle with a line around it; other controls may sit inside it.
class Shape : public Control {
    static ControlWidget* create(const ControlDesign& design, ControlParent& parent);

public:
    static constexpr ControlType kType{"shape", &create};

    Shape() = default;
    // `control` as a shape.
    explicit Shape(const Control& control);

    Color fillColor() const;
    void setFillColor(Color color);
    Color lineColor() const;
    void setLineColor(Color color);
};

} // namespace velmora::platform
