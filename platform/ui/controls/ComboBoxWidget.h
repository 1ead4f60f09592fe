#pragma once

#include "platform/ui/ControlWidget.h"

#include <QComboBox>

namespace velmora::platform {

// The editable drop-down combo box and the drop-down list. Only the user's choice raises SelectionChanged.
class ComboBoxWidget : public QComboBox, public ControlWidget {
public:
    ComboBoxWidget(QWidget* parent, bool editable);

    QWidget* widget() override { return this; }
    Text text() const override;
    std::optional<Text> exactText() const override;
    void setText(const Text& text) override;
    int selection() const { return currentIndex(); }
    void setSelection(int index);

    void addItem(const Text& text, int itemData);
    Text itemText(int index) const;
    int itemData(int index) const;
    void clearItems();
};

} // namespace velmora::platform
