#include "platform/ui/controls/EditBoxWidget.h"

#include "platform/ui/QtText.h"

namespace velmora::platform {

EditBoxWidget::EditBoxWidget(QWidget* parent, bool password)
    : QLineEdit(parent) {
    if (password)
        setEchoMode(QLineEdit::Password); // "*" for each character: DesignStyle
    // Typing changes the text; keep the GBK bytes in step with what the user sees.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& shown) {
        if (!m_syncing)
            m_bytes = fromQString(shown);
    });
}

Text EditBoxWidget::text() const {
    return m_bytes;
}

void EditBoxWidget::setText(const Text& text) {
    m_bytes = text;
    m_syncing = true;
    QLineEdit::setText(toQString(text));
    m_syncing = false;
    // A text that only the program sets is read from its start.
    if (isReadOnly())
        setCursorPosition(0);
}

void EditBoxWidget::appendText(const Text& more) {
    setText(m_bytes + more);
}

} // namespace velmora::platform
