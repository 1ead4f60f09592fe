#include "platform/ui/controls/GroupBoxWidget.h"

#include "platform/ui/QtText.h"

namespace velmora::platform {

Text GroupBoxWidget::text() const {
    return fromQString(title());
}

void GroupBoxWidget::setText(const Text& text) {
    setTitle(toQString(text));
}

} // namespace velmora::platform
