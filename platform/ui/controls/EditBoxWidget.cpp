#include "platform/ui/controls/EditBoxWidget.h"

#include "platform/text/TextOps.h"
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
    // After a character that GBK cannot hold the shown text is the only whole one: adding to it keeps that
    // character as typed, and the box still tells that it cannot be sent.
    if (!m_exact) {
        QLineEdit::setText(QLineEdit::text() + toQString(more));
        return;
    }
    setText(m_bytes + more);
}

void EditBoxWidget::removeLastCharacter() {
    if (!m_exact) {
        QLineEdit::setText(withoutLastCharacter(QLineEdit::text()));
        return;
    }
    setText(withoutLastCharacter(m_bytes));
}

} // namespace velmora::platform
