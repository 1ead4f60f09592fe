#pragma once

#include "platform/ui/ControlWidget.h"

#include <QCheckBox>

namespace velmora::platform {

class CheckBoxWidget : public QCheckBox, public ControlWidget {
public:
    explicit CheckBoxWidget(QWidget* parent);

    QWidget* widget() override { return this; }
    Text text() const override;
    void setText(const Text& text) override;
    bool checked() const { return isChecked(); }
    void setChecked(bool on) { QCheckBox::setChecked(on); }
    void click() override { QCheckBox::click(); }
};

} // namespace velmora::platform
