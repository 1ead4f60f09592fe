/*
 * A check box that converts its caption between Text and QString on each call and raises Clicked
 * from Qt's clicked signal.
 */
#include "platform/ui/controls/CheckBoxWidget.h"

#include "platform/ui/QtText.h"

namespace velmora::platform {

CheckBoxWidget::CheckBoxWidget(QWidget* parent)
    : QCheckBox(parent) {
    connect(this, &QCheckBox::clicked, this, [this] { raiseEvent(Event::Clicked); });
}

Text CheckBoxWidget::text() const {
    return fromQString(QCheckBox::text());
}

void CheckBoxWidget::setText(const Text& text) {
    QCheckBox::setText(toQString(text));
}

} // namespace velmora::platform
