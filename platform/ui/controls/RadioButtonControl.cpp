/*
 * A radio button that converts its caption to and from Text and raises Clicked.
 */
#include "platform/ui/controls/RadioButtonControl.h"

#include "platform/ui/QtText.h"

namespace velmora::platform {

RadioButtonControl::RadioButtonControl(QWidget* parent)
    : QRadioButton(parent) {
    // Unlike toggled, clicked is not emitted by setChecked.
    connect(this, &QRadioButton::clicked, this, [this] { raiseEvent(Event::Clicked); });
}

Text RadioButtonControl::text() const {
    return fromQString(QRadioButton::text());
}

void RadioButtonControl::setText(const Text& text) {
    QRadioButton::setText(toQString(text));
}

} // namespace velmora::platform
