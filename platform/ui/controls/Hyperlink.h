#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Design.h"

namespace velmora::platform {

// A hyperlink label: an underlined caption and the address it opens.
class Hyperlink : public Control {
    static ControlWidget* create(const ControlDesign& design, ControlParent& parent);

public:
    static constexpr ControlType kType{"hyperlink", &create};

    Hyperlink() = default;
    // `control` as a hyperlink.
    explicit Hyperlink(const Control& control);

    Text address() const;
    void setAddress(const Text& address);
};

} // namespace velmora::platform
