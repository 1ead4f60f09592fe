/*
 * A push button that raises Clicked from Qt's clicked signal and shows its caption literally.
 */
#include "platform/ui/controls/ButtonWidget.h"

#include "platform/ui/QtText.h"

namespace velmora::platform {

ButtonWidget::ButtonWidget(QWidget* parent)
    : QPushButton(parent) {
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QPushButton::clicked, this, [this] { raiseEvent(Event::Clicked); });
}

Text ButtonWidget::text() const {
    return m_caption;
}

void ButtonWidget::setText(const Text& text) {
    // Kept as given, because Qt's own text has its ampersands escaped and would not read back as
    // the caption.
    m_caption = text;
    QPushButton::setText(withLiteralAmpersands(toQString(text)));
}

} // namespace velmora::platform
