/*
 * A combo box, editable or a plain drop-down list, that keeps typed text apart from changes to its
 * items. Its items live in QComboBox, with the integer as the item's data.
 */
#include "platform/ui/controls/ComboControl.h"

#include "platform/ui/QtText.h"

#include <QLineEdit>

namespace velmora::platform {

ComboControl::ComboControl(QWidget* parent, bool editable)
    : QComboBox(parent) {
    setEditable(editable);
    if (editable)
        setInsertPolicy(QComboBox::NoInsert);
    // The activated signal comes from the user's choice, so setSelection() and setText() raise no
    // SelectionChanged.
    connect(this, &QComboBox::activated, this, [this](int index) { raiseEvent(Event::SelectionChanged, {index}); });
}

Text ComboControl::text() const {
    return fromQString(currentText());
}

// In the drop-down list a text that matches no item clears the selection.
void ComboControl::setText(const Text& text) {
    if (isEditable())
        lineEdit()->setText(toQString(text));
    else
        setCurrentIndex(findText(toQString(text)));
}

void ComboControl::setSelection(int index) {
    // An index outside the list selects nothing; the editable box keeps its text then.
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

void ComboControl::addItem(const Text& text, int itemData) {
    // Only the editable box undoes Qt's selection of the first item. After one item is added to an
    // empty list, the editable box has selection -1 and the drop-down list 0.
    const bool first = count() == 0;
    const QString shown = isEditable() ? currentText() : QString();
    QComboBox::addItem(toQString(text), itemData);
    // Adding to an empty editable list must not put the item into the edit field.
    if (first && isEditable()) {
        setCurrentIndex(-1);
        lineEdit()->setText(shown);
    }
}

Text ComboControl::itemText(int index) const {
    return index >= 0 && index < count() ? fromQString(QComboBox::itemText(index)) : Text();
}

int ComboControl::itemData(int index) const {
    return index >= 0 && index < count() ? QComboBox::itemData(index).toInt() : 0;
}

// The typed text is saved first, because clear() empties the edit field along with the items.
void ComboControl::clearItems() {
    const QString shown = isEditable() ? currentText() : QString();
    clear();
    if (isEditable())
        lineEdit()->setText(shown);
}

} // namespace velmora::platform
