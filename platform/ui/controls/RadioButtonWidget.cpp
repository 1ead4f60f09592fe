/*
 * A radio button that converts its caption to and from Text and raises Clicked.
 */
#include "platform/ui/controls/RadioButtonWidget.h"

#include "platform/ui/QtText.h"

namespace velmora::platform {

RadioButtonWidget::RadioButtonWidget(QWidget* parent)
    : QRadioButton(parent) {
    // Unlike toggled, clicked is not emitted by setChecked.
    connect(this, &QRadioButton::clicked, this, [this] { raiseEvent(Event::Clicked); });
}

Text RadioButtonWidget::text() const {
    return fromQString(QRadioButton::text());
}

void RadioButtonWidget::setText(const Text& text) {
    QRadioButton::setText(toQString(text));
}

} // namespace velmora::platform
