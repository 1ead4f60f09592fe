#pragma once

#include "platform/ui/controls/ButtonWidget.h"

namespace velmora::platform {

// The skinned push button: a flat face with a soft blue gradient, drawn by the program. Painted here rather than
// through a style sheet, which would bring Qt's whole style-sheet machinery into the first window's start.
class SkinnedButtonWidget : public ButtonWidget {
public:
    explicit SkinnedButtonWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace velmora::platform
