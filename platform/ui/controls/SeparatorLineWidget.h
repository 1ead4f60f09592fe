#pragma once

#include "platform/ui/ControlWidget.h"

#include <QFrame>

namespace velmora::platform {

// A sunken horizontal line across its box.
class SeparatorLineWidget : public QFrame, public ControlWidget {
public:
    explicit SeparatorLineWidget(QWidget* parent);

    QWidget* widget() override { return this; }
};

} // namespace velmora::platform
