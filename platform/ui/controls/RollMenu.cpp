/*
 * Creates the roll-up menu from its design and forwards calls to the widget, which holds the
 * groups and items. A handle without a RollMenuWidget acts as an empty menu: counts and values are
 * 0, texts are empty, and changes do nothing.
 */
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

// The items left are renumbered without gaps, so an index kept from before the call may mean
// another item.
void RollMenu::removeItems(int group) {
    if (RollMenuWidget* menu = widgetAs<RollMenuWidget>())
        menu->removeItems(group);
}

void RollMenu::addItem(const Text& caption, int group, int picture, int enabled, int value) {
    if (RollMenuWidget* menu = widgetAs<RollMenuWidget>())
        menu->addItem(caption, group, picture, enabled, value);
}

int RollMenu::itemCount() const {
    const RollMenuWidget* menu = widgetAs<RollMenuWidget>();
    return menu ? menu->itemCount() : 0;
}

Text RollMenu::itemCaption(int index) const {
    const RollMenuWidget* menu = widgetAs<RollMenuWidget>();
    return menu ? menu->itemCaption(index) : Text();
}

int RollMenu::itemValue(int index) const {
    const RollMenuWidget* menu = widgetAs<RollMenuWidget>();
    return menu ? menu->itemValue(index) : 0;
}

// -1 also stands for a handle with no menu behind it.
int RollMenu::clickedItem() const {
    const RollMenuWidget* menu = widgetAs<RollMenuWidget>();
    return menu ? menu->clickedItem() : -1;
}

// The widget checks the index here; whether an item is enabled is checked in its mouse and key
// handlers.
void RollMenu::clickItem(int index) {
    if (RollMenuWidget* menu = widgetAs<RollMenuWidget>())
        menu->clickItem(index);
}

int RollMenu::groupCount() const {
    const RollMenuWidget* menu = widgetAs<RollMenuWidget>();
    return menu ? menu->groupCount() : 0;
}

Text RollMenu::groupName(int group) const {
    const RollMenuWidget* menu = widgetAs<RollMenuWidget>();
    return menu ? menu->groupName(group) : Text();
}

// kNoColor means that no fill is set, and the widget then paints the list with its palette's
// window colour.
Color RollMenu::fillColor() const {
    const RollMenuWidget* menu = widgetAs<RollMenuWidget>();
    return menu ? menu->fillColor() : kNoColor;
}

void RollMenu::setFillColor(Color color) {
    if (RollMenuWidget* menu = widgetAs<RollMenuWidget>())
        menu->setFillColor(color);
}

} // namespace velmora::platform
