#include "platform/ui/controls/Hyperlink.h"

#include "platform/ui/controls/HyperlinkWidget.h"

namespace velmora::platform {

ControlWidget* Hyperlink::create(const ControlDesign& /*design*/, ControlParent& parent) {
    return new HyperlinkWidget(parent.widget);
}

Hyperlink::Hyperlink(const Control& control)
    : Control(ofKind<HyperlinkWidget>(control)) {}

HyperlinkWidget* Hyperlink::widget() const {
    return static_cast<HyperlinkWidget*>(controlWidget());
}

Text Hyperlink::address() const {
    const HyperlinkWidget* link = widget();
    return link ? link->address() : Text();
}

void Hyperlink::setAddress(const Text& address) {
    if (HyperlinkWidget* link = widget())
        link->setAddress(address);
}

} // namespace velmora::platform
