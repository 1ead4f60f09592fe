#include "platform/ui/controls/RollMenu.h"

#include "platform/ui/controls/RollMenuWidget.h"

namespace velmora::platform {

ControlWidget* RollMenu::create(const ControlDesign& design, ControlParent& parent) {
    auto* menu = new RollMenuWidget(parent.widget);
    menu->setDesignItems(design.items);
    return menu;
}

RollMenu::RollMenu(const Control& control)
    : Control(ofKind<RollMenuWidget>(control)) {}

RollMenuWidget* RollMenu::widget() const {
    return static_cast<RollMenuWidget*>(controlWidget());
}

void RollMenu::removeItems(int group) {
    if (RollMenuWidget* menu = widget())
        menu->removeItems(group);
}

void RollMenu::addItem(const Text& caption, int group, int picture, int enabled, int value) {
    if (RollMenuWidget* menu = widget())
        menu->addItem(caption, group, picture, enabled, value);
}

int RollMenu::itemCount() const {
    const RollMenuWidget* menu = widget();
    return menu ? menu->itemCount() : 0;
}

Text RollMenu::itemCaption(int index) const {
    const RollMenuWidget* menu = widget();
    return menu ? menu->itemCaption(index) : Text();
}

int RollMenu::itemValue(int index) const {
    const RollMenuWidget* menu = widget();
    return menu ? menu->itemValue(index) : 0;
}

int RollMenu::clickedItem() const {
    const RollMenuWidget* menu = widget();
    return menu ? menu->clickedItem() : -1;
}

void RollMenu::clickItem(int index) {
    if (RollMenuWidget* menu = widget())
        menu->clickItem(index);
}

int RollMenu::groupCount() const {
    const RollMenuWidget* menu = widget();
    return menu ? menu->groupCount() : 0;
}

Text RollMenu::groupName(int group) const {
    const RollMenuWidget* menu = widget();
    return menu ? menu->groupName(group) : Text();
}

Color RollMenu::fillColor() const {
    const RollMenuWidget* menu = widget();
    return menu ? menu->fillColor() : kNoColor;
}

void RollMenu::setFillColor(Color color) {
    if (RollMenuWidget* menu = widget())
        menu->setFillColor(color);
}

} // namespace velmora::platform
