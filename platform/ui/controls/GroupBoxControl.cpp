/*
 * Uses the group box's Qt title as the control's text, converted both ways.
 */
#include "platform/ui/controls/GroupBoxControl.h"

#include "platform/ui/QtText.h"

namespace velmora::platform {

Text GroupBoxControl::text() const {
    return fromQString(title());
}

void GroupBoxControl::setText(const Text& text) {
    setTitle(toQString(text));
}

} // namespace velmora::platform
