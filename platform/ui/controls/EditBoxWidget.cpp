#include "platform/ui/controls/EditBoxWidget.h"

#include "platform/ui/QtText.h"

namespace velmora::platform {

EditBoxWidget::EditBoxWidget(QWidget* parent, bool password)
    : QLineEdit(parent) {
    if (password)
        setEchoMode(QLineEdit::Password); // "*" for each character: DesignStyle
    // Typing changes the text; keep the GBK bytes in step with what the user sees.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& shown) {
        if (m_syncing)
            return;
        const std::optional<Text> exact = exactlyFromQString(shown);
        m_exact = exact.has_value();
        m_bytes = exact ? *exact : fromQString(shown);
    });
}

Text EditBoxWidget::text() const {
    return m_bytes;
}

std::optional<Text> EditBoxWidget::exactText() const {
    return m_exact ? std::optional<Text>(m_bytes) : std::nullopt;
}

void EditBoxWidget::setText(const Text& text) {
    m_bytes = text;
    m_exact = true;
    m_syncing = true;
    QLineEdit::setText(toQString(text));
    m_syncing = false;
    // A text that only the program sets is read from its start.
    if (isReadOnly())
        setCursorPosition(0);
}

void EditBoxWidget::appendText(const Text& more) {
    // A soft key typed after a character that could not be held leaves it unheld.
    const bool exact = m_exact;
    setText(m_bytes + more);
    m_exact = exact;
}

} // namespace velmora::platform
