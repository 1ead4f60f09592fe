/*
 * A group box as a control, whose text is the frame's title; it keeps no state beyond QGroupBox's
 * and raises no events itself.
 */
#pragma once

#include "platform/ui/ControlWidget.h"

#include <QGroupBox>

namespace velmora::platform {

class GroupBoxControl : public QGroupBox, public ControlWidget {
public:
    explicit GroupBoxControl(QWidget* parent)
        : QGroupBox(parent) {}

    QWidget* widget() override { return this; }
    Text text() const override;
    void setText(const Text& text) override;
};

} // namespace velmora::platform
