/*
 * Sets a label's font and alignment once, at construction, and converts its caption between Text
 * and QString on each call.
 */
#include "platform/ui/controls/TitleLabelWidget.h"

#include "platform/ui/QtText.h"

namespace velmora::platform {

TitleLabelWidget::TitleLabelWidget(QWidget* parent)
    : QLabel(parent) {
    QFont title = font();
    // One typeface under its Chinese and its Latin name, tried in that order.
    title.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun")});
    title.setPixelSize(16);
    title.setBold(true);
    setFont(title);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

Text TitleLabelWidget::text() const {
    return fromQString(QLabel::text());
}

void TitleLabelWidget::setText(const Text& text) {
    QLabel::setText(toQString(text));
}

} // namespace velmora::platform
