/*
 * A check box that keeps its caption in Qt and raises Clicked.
 */
#include "platform/ui/controls/CheckBoxControl.h"

#include "platform/ui/QtText.h"

namespace velmora::platform {

CheckBoxControl::CheckBoxControl(QWidget* parent)
    : QCheckBox(parent) {
    // Qt emits clicked for the user's click and for click(), but not for setChecked().
    connect(this, &QCheckBox::clicked, this, [this] { raiseEvent(Event::Clicked); });
}

Text CheckBoxControl::text() const {
    return fromQString(QCheckBox::text());
}

void CheckBoxControl::setText(const Text& text) {
    QCheckBox::setText(toQString(text));
}

} // namespace velmora::platform
