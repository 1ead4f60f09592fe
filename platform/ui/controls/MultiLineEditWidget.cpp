#include "platform/ui/controls/MultiLineEditWidget.h"

#include "platform/ui/QtText.h"

namespace velmora::platform {

MultiLineEditWidget::MultiLineEditWidget(QWidget* parent)
    : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
}

Text MultiLineEditWidget::text() const {
    // Lines end in CR LF, as the program's texts expect.
    return fromQString(toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")));
}

void MultiLineEditWidget::setText(const Text& text) {
    setPlainText(toQString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void MultiLineEditWidget::appendText(const Text& more) {
    setText(text() + more);
}

} // namespace velmora::platform
