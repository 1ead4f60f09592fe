#pragma once

#include "platform/ui/ControlWidget.h"

#include <QGroupBox>

namespace velmora::platform {

class GroupBoxWidget : public QGroupBox, public ControlWidget {
public:
    explicit GroupBoxWidget(QWidget* parent)
        : QGroupBox(parent) {}

    QWidget* widget() override { return this; }
    Text text() const override;
    void setText(const Text& text) override;
};

} // namespace velmora::platform
