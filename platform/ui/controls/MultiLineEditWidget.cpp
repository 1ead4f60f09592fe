#include "platform/ui/controls/MultiLineEditWidget.h"

#include "platform/ui/QtText.h"

namespace velmora::platform {

MultiLineEditWidget::MultiLineEditWidget(QWidget* parent)
    : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
}

namespace {

// Lines end in CR LF, as the program's texts expect.
QString withCrLf(QString text) {
    return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

// Lines end in LF in the box.
QString withLf(QString text) {
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace

Text MultiLineEditWidget::text() const {
    return fromQString(withCrLf(toPlainText()));
}

std::optional<Text> MultiLineEditWidget::exactText() const {
    return exactlyFromQString(withCrLf(toPlainText()));
}

void MultiLineEditWidget::setText(const Text& text) {
    setPlainText(withLf(toQString(text)));
}

// Both work on the shown text, which alone holds a character that GBK cannot.
void MultiLineEditWidget::appendText(const Text& more) {
    setPlainText(toPlainText() + withLf(toQString(more)));
}

void MultiLineEditWidget::removeLastCharacter() {
    setPlainText(withoutLastCharacter(toPlainText()));
}

} // namespace velmora::platform
