/*
 * One template makes the check box and the radio button, which differ only in their Qt base class;
 * caption and checked state stay in that base.
 */
#pragma once

#include "platform/ui/ControlWidget.h"
#include "platform/ui/QtText.h"

#include <QCheckBox>
#include <QRadioButton>

namespace velmora::platform {

// A captioned button with a checked state: the check box, or the radio button.
template <class QtButton> class CheckableWidget : public QtButton, public ControlWidget {
public:
    explicit CheckableWidget(QWidget* parent)
        : QtButton(parent) {
        // The base class depends on the template parameter, so its inherited connect is not found
        // by its bare name and needs QObject::.
        QObject::connect(this, &QtButton::clicked, this, [this] { raiseEvent(Event::Clicked); });
    }

    QWidget* widget() override { return this; }
    Text text() const override { return fromQString(QtButton::text()); }
    void setText(const Text& text) override { QtButton::setText(toQString(text)); }
    void click() override { QtButton::click(); }
};

using CheckBoxWidget = CheckableWidget<QCheckBox>;
using RadioButtonWidget = CheckableWidget<QRadioButton>;

} // namespace velmora::platform
