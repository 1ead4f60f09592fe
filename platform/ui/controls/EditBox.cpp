/*
 * Chooses the widget for each kind of edit box and forwards edits to it. One-line kinds share
 * EditBoxWidget and multi-line kinds MultiLineEditWidget; the read-only kinds are the same widgets
 * with a flag set.
 */
#include "platform/ui/controls/EditBox.h"

#include "platform/ui/controls/EditBoxWidget.h"
#include "platform/ui/controls/MultiLineEditWidget.h"

namespace velmora::platform {

ControlWidget* EditBox::create(const ControlDesign& /*design*/, ControlParent& parent) {
    return new EditBoxWidget(parent.widget, false);
}

ControlWidget* EditBox::createPassword(const ControlDesign& /*design*/, ControlParent& parent) {
    return new EditBoxWidget(parent.widget, true);
}

ControlWidget* EditBox::createReadOnly(const ControlDesign& /*design*/, ControlParent& parent) {
    auto* box = new EditBoxWidget(parent.widget, false);
    // Set before any text arrives, because EditBoxWidget::setText moves the cursor to the start
    // only in a box that is already read-only.
    box->setReadOnly(true);
    return box;
}

ControlWidget* EditBox::createMultiLine(const ControlDesign& /*design*/, ControlParent& parent) {
    return new MultiLineEditWidget(parent.widget);
}

ControlWidget* EditBox::createReadOnlyMultiLine(const ControlDesign& /*design*/, ControlParent& parent) {
    auto* box = new MultiLineEditWidget(parent.widget);
    box->setReadOnly(true);
    return box;
}

EditBox::EditBox(const Control& control)
    : Control(ofKind<EditBoxWidget, MultiLineEditWidget>(control)) {}

// The two widget classes are tried in turn, and a handle holding neither is left alone.
void EditBox::appendText(const Text& more) {
    // The box's own append keeps knowing whether the user typed what no GBK text holds.
    if (auto* line = dynamic_cast<EditBoxWidget*>(controlWidget()))
        line->appendText(more);
    else if (auto* lines = dynamic_cast<MultiLineEditWidget*>(controlWidget()))
        lines->appendText(more);
}

// Left to the widget, as only it knows whether to shorten its stored bytes or the text it shows.
void EditBox::removeLastCharacter() {
    if (auto* line = dynamic_cast<EditBoxWidget*>(controlWidget()))
        line->removeLastCharacter();
    else if (auto* lines = dynamic_cast<MultiLineEditWidget*>(controlWidget()))
        lines->removeLastCharacter();
}

} // namespace velmora::platform
