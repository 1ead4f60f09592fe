/*
 * Carries each call on a handle through to the widget behind it, looked up afresh every time.
 * controlWidget() turns the weak anchor into a live pointer or nullptr, and the other methods
 * build on it: reads fall back to an empty value and writes do nothing. No pointer is kept between
 * calls, so two reads in a row can differ when the control goes in between.
 */
#include "platform/ui/Control.h"

#include "platform/ui/ControlWidget.h"
#include "platform/ui/WindowPrivate.h"

namespace velmora::platform {

ControlWidget* Control::controlWidget() const {
    // The control itself holds the shared side of the anchor, so lock() gives null once it is
    // destroyed, and for a default-made handle too.
    const std::shared_ptr<ControlWidget*> anchor = m_anchor.lock();
    ControlWidget* control = anchor ? *anchor : nullptr;
    // A window in destruction counts as gone even while its controls are still there, so code
    // running during the teardown cannot reach them through a handle.
    if (!control || isBeingDestroyed(control->widget()->window()))
        return nullptr;
    return control;
}

bool Control::exists() const {
    return controlWidget() != nullptr;
}

std::string Control::name() const {
    const ControlWidget* c = controlWidget();
    return c ? c->name() : std::string();
}

int Control::tag() const {
    const ControlWidget* c = controlWidget();
    return c ? c->tag() : 0;
}

Text Control::text() const {
    const ControlWidget* c = controlWidget();
    return c ? c->text() : Text();
}

std::optional<Text> Control::exactText() const {
    const ControlWidget* c = controlWidget();
    // A control that is gone gives an optional holding an empty text, not none: none is left to
    // mean a character that GBK cannot hold.
    return c ? c->exactText() : Text();
}

void Control::setText(const Text& text) {
    if (ControlWidget* c = controlWidget())
        c->setText(text);
}

bool Control::visible() const {
    ControlWidget* c = controlWidget();
    return c && !c->widget()->isHidden();
}

void Control::setVisible(bool visible) {
    if (ControlWidget* c = controlWidget())
        c->widget()->setVisible(visible);
}

bool Control::enabled() const {
    ControlWidget* c = controlWidget();
    // Qt counts the parents here: a control in a disabled container reads as disabled, whatever
    // its own setting.
    return c && c->widget()->isEnabled();
}

void Control::setEnabled(bool enabled) {
    if (ControlWidget* c = controlWidget())
        c->widget()->setEnabled(enabled);
}

int Control::left() const {
    ControlWidget* c = controlWidget();
    return c ? c->place().x() : 0;
}

int Control::top() const {
    ControlWidget* c = controlWidget();
    return c ? c->place().y() : 0;
}

int Control::width() const {
    ControlWidget* c = controlWidget();
    return c ? c->place().width() : 0;
}

int Control::height() const {
    ControlWidget* c = controlWidget();
    return c ? c->place().height() : 0;
}

void Control::setLeft(int left) {
    if (ControlWidget* c = controlWidget())
        c->setPlace(c->place().translated(left - c->place().x(), 0));
}

void Control::setTop(int top) {
    if (ControlWidget* c = controlWidget())
        c->setPlace(c->place().translated(0, top - c->place().y()));
}

void Control::setWidth(int width) {
    if (ControlWidget* c = controlWidget()) {
        QRect place = c->place();
        place.setWidth(width);
        c->setPlace(place);
    }
}

void Control::setHeight(int height) {
    if (ControlWidget* c = controlWidget()) {
        QRect place = c->place();
        place.setHeight(height);
        c->setPlace(place);
    }
}

Color Control::backColor() const {
    const ControlWidget* c = controlWidget();
    return c ? c->backColor() : kNoColor;
}

void Control::setBackColor(Color color) {
    if (ControlWidget* c = controlWidget())
        c->setBackColor(color);
}

Color Control::textColor() const {
    const ControlWidget* c = controlWidget();
    return c ? c->textColor() : kNoColor;
}

void Control::setTextColor(Color color) {
    if (ControlWidget* c = controlWidget())
        c->setTextColor(color);
}

void Control::focus() {
    if (ControlWidget* c = controlWidget())
        c->widget()->setFocus(Qt::OtherFocusReason);
}

void Control::click() {
    if (ControlWidget* c = controlWidget())
        c->click();
}

} // namespace velmora::platform
