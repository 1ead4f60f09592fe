#pragma once

#include "platform/ui/controls/LabelControl.h"

namespace velmora::platform {

// A caption drawn straight over whatever lies behind it: a back colour is kept but never painted.
class TransparentLabelControl : public LabelControl {
public:
    explicit TransparentLabelControl(QWidget* parent);

    Color backColor() const override { return m_back; }
    void setBackColor(Color color) override { m_back = color; }

private:
    Color m_back = kNoColor;
};

} // namespace velmora::platform
