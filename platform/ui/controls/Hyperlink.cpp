/*
 * Creates the hyperlink's widget and passes the address to and from it. With no HyperlinkWidget
 * behind the handle, reading gives an empty text and writing does nothing.
 */
#include "platform/ui/controls/Hyperlink.h"

#include "platform/ui/controls/HyperlinkWidget.h"

namespace velmora::platform {

ControlWidget* Hyperlink::create(const ControlDesign& /*design*/, ControlParent& parent) {
    return new HyperlinkWidget(parent.widget);
}

Hyperlink::Hyperlink(const Control& control)
    : Control(ofKind<HyperlinkWidget>(control)) {}

Text Hyperlink::address() const {
    const HyperlinkWidget* link = widgetAs<HyperlinkWidget>();
    return link ? link->address() : Text();
}

void Hyperlink::setAddress(const Text& address) {
    if (HyperlinkWidget* link = widgetAs<HyperlinkWidget>())
        link->setAddress(address);
}

} // namespace velmora::platform
