/*
 * A multi-line plain-text box with CR LF in the texts it gives out and LF inside; appending and
 * removing work on the shown text.
 */
#pragma once

#include "platform/ui/ControlWidget.h"

#include <QPlainTextEdit>

namespace velmora::platform {

class MultiLineEditWidget : public QPlainTextEdit, public ControlWidget {
public:
    explicit MultiLineEditWidget(QWidget* parent);

    QWidget* widget() override { return this; }
    Text text() const override;
    std::optional<Text> exactText() const override;
    void setText(const Text& text) override;
    void appendText(const Text& more);
    void removeLastCharacter();
};

} // namespace velmora::platform
