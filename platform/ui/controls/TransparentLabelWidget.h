#pragma once

#include "platform/ui/controls/LabelWidget.h"

namespace velmora::platform {

// A caption drawn straight over whatever lies behind it: a back colour is kept but never painted.
class TransparentLabelWidget : public LabelWidget {
public:
    explicit TransparentLabelWidget(QWidget* parent);

    Color backColor() const override { return m_back; }
    void setBackColor(Color color) override { m_back = color; }

private:
    Color m_back = kNoColor;
};

} // namespace velmora::platform
