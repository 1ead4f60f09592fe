#pragma once

#include "platform/ui/ControlWidget.h"

#include <QLineEdit>

namespace velmora::platform {

// A one-line edit box; the password kind masks its text with "*".
class EditBoxWidget : public QLineEdit, public ControlWidget {
public:
    EditBoxWidget(QWidget* parent, bool password);

    QWidget* widget() override { return this; }
    Text text() const override;
    std::optional<Text> exactText() const override;
    void setText(const Text& text) override;
    // The box's text keeps its bytes: a masked box may hold bytes no keyboard makes.
    void appendText(const Text& more);
    // Removes the last character as the user sees it, an emoji as a whole.
    void removeLastCharacter();

private:
    Text m_bytes;
    // False once the user has typed a character that m_bytes cannot hold.
    bool m_exact = true;
    bool m_syncing = false;
};

} // namespace velmora::platform
