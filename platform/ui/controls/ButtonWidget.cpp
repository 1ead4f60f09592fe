#include "platform/ui/controls/ButtonWidget.h"

#include "platform/ui/QtText.h"

namespace velmora::platform {

ButtonWidget::ButtonWidget(QWidget* parent)
    : QPushButton(parent) {
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QPushButton::clicked, this, [this] { raiseEvent(Event::Clicked); });
}

Text ButtonWidget::text() const {
    return fromQString(QPushButton::text());
}

void ButtonWidget::setText(const Text& text) {
    QPushButton::setText(toQString(text));
}

} // namespace velmora::platform
