/*
 * A combo box whose selection and edit text change only when the program or the user asks for it.
 * Qt selects the first item added to an empty list and empties the edit field when the list is
 * cleared, so adding and clearing undo those effects.
 */
#include "platform/ui/controls/ComboBoxWidget.h"

#include "platform/ui/QtText.h"

#include <QLineEdit>

namespace velmora::platform {

ComboBoxWidget::ComboBoxWidget(QWidget* parent, bool editable)
    : QComboBox(parent) {
    // This comes first, because the insert policy concerns the edit field. NoInsert keeps Enter
    // from adding the typed text to the list.
    setEditable(editable);
    if (editable)
        setInsertPolicy(QComboBox::NoInsert);
    // Qt emits activated for the user's choice only, even when the same item is chosen again;
    // changing the index in code does not emit it.
    connect(this, &QComboBox::activated, this, [this](int index) { raiseEvent(Event::SelectionChanged, {index}); });
}

Text ComboBoxWidget::text() const {
    return fromQString(currentText());
}

std::optional<Text> ComboBoxWidget::exactText() const {
    return exactlyFromQString(currentText());
}

// The editable box takes any text, listed or not. The drop-down list selects the item that matches
// exactly, or nothing when findText returns -1.
void ComboBoxWidget::setText(const Text& text) {
    if (isEditable())
        lineEdit()->setText(toQString(text));
    else
        setCurrentIndex(findText(toQString(text)));
}

void ComboBoxWidget::setSelection(int index) {
    // An index outside the list selects nothing; the editable box keeps its text then.
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

void ComboBoxWidget::addItem(const Text& text, int itemData) {
    const bool first = count() == 0;
    // Read before the insertion, which can overwrite the edit field.
    const QString shown = isEditable() ? currentText() : QString();
    QComboBox::addItem(toQString(text), itemData);
    // Adding to an empty list chooses nothing, and the editable box keeps the text it shows.
    if (first) {
        setCurrentIndex(-1);
        if (isEditable())
            lineEdit()->setText(shown);
    }
}

Text ComboBoxWidget::itemText(int index) const {
    return index >= 0 && index < count() ? fromQString(QComboBox::itemText(index)) : Text();
}

int ComboBoxWidget::itemData(int index) const {
    return index >= 0 && index < count() ? QComboBox::itemData(index).toInt() : 0;
}

void ComboBoxWidget::clearItems() {
    const QString shown = isEditable() ? currentText() : QString();
    clear();
    if (isEditable())
        lineEdit()->setText(shown);
}

} // namespace velmora::platform
