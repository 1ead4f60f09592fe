/*
 * Creates both kinds of combo box and fills them from the design, then forwards list calls to the
 * ComboBoxWidget behind the handle. Without such a widget, changes do nothing and reads give an
 * empty text, 0 or -1. Index checks are left to the widget.
 */
#include "platform/ui/controls/ComboBox.h"

#include "platform/ui/QtText.h"
#include "platform/ui/controls/ComboBoxWidget.h"

namespace velmora::platform {
namespace {

// Each line becomes an item with data 0: "a\nb" gives two items. Empty lines count, so "a\n" gives
// "a" and a blank item.
ComboBoxWidget* withDesignItems(ComboBoxWidget* combo, const ControlDesign& design) {
    // Splitting an empty string still yields one empty part, which would put a blank item into a
    // list meant to be empty.
    if (!design.items.empty())
        for (const QString& item : utf8ToQString(design.items).split(QLatin1Char('\n')))
            combo->addItem(fromQString(item), 0);
    return combo;
}

} // namespace

ControlWidget* ComboBox::createEditable(const ControlDesign& design, ControlParent& parent) {
    return withDesignItems(new ComboBoxWidget(parent.widget, true), design);
}

ControlWidget* ComboBox::createDropDownList(const ControlDesign& design, ControlParent& parent) {
    return withDesignItems(new ComboBoxWidget(parent.widget, false), design);
}

ComboBox::ComboBox(const Control& control)
    : Control(ofKind<ComboBoxWidget>(control)) {}

void ComboBox::clear() {
    if (ComboBoxWidget* combo = widgetAs<ComboBoxWidget>())
        combo->clearItems();
}

void ComboBox::addItem(const Text& text, int data) {
    if (ComboBoxWidget* combo = widgetAs<ComboBoxWidget>())
        combo->addItem(text, data);
}

Text ComboBox::itemText(int index) const {
    const ComboBoxWidget* combo = widgetAs<ComboBoxWidget>();
    return combo ? combo->itemText(index) : Text();
}

int ComboBox::itemData(int index) const {
    const ComboBoxWidget* combo = widgetAs<ComboBoxWidget>();
    return combo ? combo->itemData(index) : 0;
}

int ComboBox::count() const {
    const ComboBoxWidget* combo = widgetAs<ComboBoxWidget>();
    return combo ? combo->count() : 0;
}

// Without a widget this is -1, not 0, since 0 is the first item.
int ComboBox::selection() const {
    const ComboBoxWidget* combo = widgetAs<ComboBoxWidget>();
    return combo ? combo->selection() : -1;
}

void ComboBox::setSelection(int index) {
    if (ComboBoxWidget* combo = widgetAs<ComboBoxWidget>())
        combo->setSelection(index);
}

} // namespace velmora::platform
