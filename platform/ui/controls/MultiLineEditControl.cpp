#include "platform/ui/controls/MultiLineEditControl.h"

#include "platform/ui/QtText.h"

namespace velmora::platform {

MultiLineEditControl::MultiLineEditControl(QWidget* parent)
    : QPlainTextEdit(parent) {}

Text MultiLineEditControl::text() const {
    // Lines end in CR LF, as the program's texts expect.
    return fromQString(toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")));
}

void MultiLineEditControl::setText(const Text& text) {
    setPlainText(toQString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void MultiLineEditControl::appendText(const Text& more) {
    setText(text() + more);
}

} // namespace velmora::platform
