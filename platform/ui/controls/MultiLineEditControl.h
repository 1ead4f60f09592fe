/*
 * A multi-line plain-text box that gives out lines ending in CR LF while the editor itself holds
 * LF.
 */
#pragma once

#include "platform/ui/ControlWidget.h"

#include <QPlainTextEdit>

namespace velmora::platform {

class MultiLineEditControl : public QPlainTextEdit, public ControlWidget {
public:
    explicit MultiLineEditControl(QWidget* parent);

    QWidget* widget() override { return this; }
    Text text() const override;
    void setText(const Text& text) override;
    void appendText(const Text& more);
};

} // namespace velmora::platform
