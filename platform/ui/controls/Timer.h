#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Design.h"

namespace velmora::platform {

// A timer of a window design: never drawn; it raises Timer every interval while it runs. The design's interval
// starts it.
class Timer : public Control {
    static ControlWidget* create(const ControlDesign& design, ControlParent& parent);

public:
    static constexpr ControlType kType{"timer", &create};

    Timer() = default;
    // `control` as a timer.
    explicit Timer(const Control& control);

    // In ms; 0 while stopped.
    int interval() const;
    // 0 or less stops the timer.
    void setInterval(int milliseconds);
    // A tick, now, as the interval's end raises it: the timer's event while it runs, nothing while it is stopped.
    void tick();

    // Whether the intervals of every timer end in ticks; on until a test turns them off to tick timers itself.
    static void setRealTicks(bool on);
};

} // namespace velmora::platform
