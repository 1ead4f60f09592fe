/*
 * A check box as a control: caption, checked state and click all go straight to QCheckBox, which
 * holds the state.
 */
#pragma once

#include "platform/ui/ControlWidget.h"

#include <QCheckBox>

namespace velmora::platform {

class CheckBoxControl : public QCheckBox, public ControlWidget {
public:
    explicit CheckBoxControl(QWidget* parent);

    QWidget* widget() override { return this; }
    Text text() const override;
    void setText(const Text& text) override;
    bool checked() const override { return isChecked(); }
    void setChecked(bool on) override { QCheckBox::setChecked(on); }
    // Toggles the box and raises Clicked, unlike setChecked().
    void click() override { QCheckBox::click(); }
};

} // namespace velmora::platform
