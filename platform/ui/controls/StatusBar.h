#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Design.h"

namespace velmora::platform {

// The status bar: along the bottom of its parent at its own width, split into parts of fixed widths (the last may
// take the rest).
// The design's items give one part per line as "text|width", a width of -1 for the rest.
class StatusBar : public Control {
    static ControlWidget* create(const ControlDesign& design, ControlParent& parent);

public:
    static constexpr ControlType kType{"status bar", &create};

    StatusBar() = default;
    // `control` as a status bar.
    explicit StatusBar(const Control& control);

    int partCount() const;
    // Parts are numbered from 0; empty outside the bar.
    Text partText(int part) const;
    void setPartText(int part, const Text& text);
};

} // namespace velmora::platform
