/*
 * A push button that raises the control event Clicked from Qt's clicked signal and leaves its
 * caption in Qt, converting it on each read and write.
 */
#include "platform/ui/controls/ButtonControl.h"

#include "platform/ui/QtText.h"

namespace velmora::platform {

ButtonControl::ButtonControl(QWidget* parent)
    : QPushButton(parent) {
    // Tab reaches the button, but a mouse click on it does not take the focus from another
    // control.
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QPushButton::clicked, this, [this] { raiseEvent(Event::Clicked); });
}

Text ButtonControl::text() const {
    return fromQString(QPushButton::text());
}

void ButtonControl::setText(const Text& text) {
    QPushButton::setText(toQString(text));
}

} // namespace velmora::platform
