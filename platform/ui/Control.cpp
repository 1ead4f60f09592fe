#include "platform/ui/Control.h"

#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/AdvancedTabControl.h"
#include "platform/ui/controls/ComboControl.h"
#include "platform/ui/controls/EditControl.h"
#include "platform/ui/controls/HyperlinkControl.h"
#include "platform/ui/controls/MultiLineEditControl.h"
#include "platform/ui/controls/RollMenuControl.h"
#include "platform/ui/controls/StatusBarControl.h"
#include "platform/ui/controls/TimerControl.h"
#include "platform/ui/controls/ToolBarControl.h"

namespace velmora::platform {

bool Control::exists() const {
    return m_widget && !WindowManager::isBeingDestroyed(m_widget->window());
}

ControlWidget* Control::controlWidget() const {
    return exists() ? controlWidgetOf(m_widget.data()) : nullptr;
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

void Control::setText(const Text& text) {
    if (ControlWidget* c = controlWidget())
        c->setText(text);
}

void Control::appendText(const Text& more) {
    if (auto* edit = as<EditControl>())
        edit->appendText(more);
    else if (auto* multi = as<MultiLineEditControl>())
        multi->appendText(more);
    else
        setText(text() + more);
}

bool Control::visible() const {
    const QWidget* w = widget();
    return w && !w->isHidden();
}

void Control::setVisible(bool visible) {
    if (QWidget* w = widget())
        w->setVisible(visible);
}

bool Control::enabled() const {
    const QWidget* w = widget();
    return w && w->isEnabled();
}

void Control::setEnabled(bool enabled) {
    if (QWidget* w = widget())
        w->setEnabled(enabled);
}

int Control::left() const {
    const QWidget* w = widget();
    return w ? w->x() : 0;
}

int Control::top() const {
    const QWidget* w = widget();
    return w ? w->y() : 0;
}

int Control::width() const {
    const QWidget* w = widget();
    return w ? w->width() : 0;
}

int Control::height() const {
    const QWidget* w = widget();
    return w ? w->height() : 0;
}

void Control::setLeft(int left) {
    if (QWidget* w = widget())
        w->move(left, w->y());
}

void Control::setTop(int top) {
    if (QWidget* w = widget())
        w->move(w->x(), top);
}

void Control::setWidth(int width) {
    if (QWidget* w = widget())
        w->resize(width, w->height());
}

void Control::setHeight(int height) {
    if (QWidget* w = widget())
        w->resize(w->width(), height);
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

Color Control::fillColor() const {
    const ControlWidget* c = controlWidget();
    return c ? c->fillColor() : kNoColor;
}

void Control::setFillColor(Color color) {
    if (ControlWidget* c = controlWidget())
        c->setFillColor(color);
}

Color Control::lineColor() const {
    const ControlWidget* c = controlWidget();
    return c ? c->lineColor() : kNoColor;
}

void Control::setLineColor(Color color) {
    if (ControlWidget* c = controlWidget())
        c->setLineColor(color);
}

bool Control::checked() const {
    const ControlWidget* c = controlWidget();
    return c && c->checked();
}

void Control::setChecked(bool checked) {
    if (ControlWidget* c = controlWidget())
        c->setChecked(checked);
}

int Control::selection() const {
    const ControlWidget* c = controlWidget();
    return c ? c->selection() : -1;
}

void Control::setSelection(int index) {
    if (ControlWidget* c = controlWidget())
        c->setSelection(index);
}

void Control::setPicture(const Bytes& bytes) {
    if (ControlWidget* c = controlWidget())
        c->setPicture(bytes);
}

int Control::interval() const {
    const auto* timer = as<TimerControl>();
    return timer ? timer->interval() : 0;
}

void Control::setInterval(int milliseconds) {
    if (auto* timer = as<TimerControl>())
        timer->setInterval(milliseconds);
}

void Control::comboClear() {
    if (auto* combo = as<ComboControl>())
        combo->clearItems();
}

void Control::comboAddItem(const Text& text, int data) {
    if (auto* combo = as<ComboControl>())
        combo->addItem(text, data);
}

Text Control::comboItemText(int index) const {
    const auto* combo = as<ComboControl>();
    return combo ? combo->itemText(index) : Text();
}

int Control::comboItemData(int index) const {
    const auto* combo = as<ComboControl>();
    return combo ? combo->itemData(index) : 0;
}

int Control::comboCount() const {
    const auto* combo = as<ComboControl>();
    return combo ? combo->count() : 0;
}

void Control::rollMenuRemoveItems(int group) {
    if (auto* menu = as<RollMenuControl>())
        menu->removeItems(group);
}

void Control::rollMenuAddItem(const Text& caption, int group, int picture, int enabled, int value) {
    if (auto* menu = as<RollMenuControl>())
        menu->addItem(caption, group, picture, enabled, value);
}

int Control::rollMenuClickedItem() const {
    const auto* menu = as<RollMenuControl>();
    return menu ? menu->clickedItem() : -1;
}

int Control::rollMenuItemValue(int index) const {
    const auto* menu = as<RollMenuControl>();
    return menu ? menu->itemValue(index) : 0;
}

Text Control::rollMenuItemCaption(int index) const {
    const auto* menu = as<RollMenuControl>();
    return menu ? menu->itemCaption(index) : Text();
}

int Control::rollMenuItemCount() const {
    const auto* menu = as<RollMenuControl>();
    return menu ? menu->itemCount() : 0;
}

bool Control::tabHeadersShown() const {
    const auto* tabs = as<AdvancedTabControl>();
    return tabs && tabs->headersShown();
}

void Control::setTabHeadersShown(bool shown) {
    if (auto* tabs = as<AdvancedTabControl>())
        tabs->setHeadersShown(shown);
}

Text Control::statusBarPartText(int part) const {
    const auto* bar = as<StatusBarControl>();
    return bar ? bar->partText(part) : Text();
}

void Control::setStatusBarPartText(int part, const Text& text) {
    if (auto* bar = as<StatusBarControl>())
        bar->setPartText(part, text);
}

Text Control::toolBarButtonTip(int position) const {
    const auto* bar = as<ToolBarControl>();
    return bar ? bar->buttonTip(position) : Text();
}

Text Control::linkAddress() const {
    const auto* link = as<HyperlinkControl>();
    return link ? link->address() : Text();
}

void Control::setLinkAddress(const Text& address) {
    if (auto* link = as<HyperlinkControl>())
        link->setAddress(address);
}

void Control::focus() {
    if (QWidget* w = widget())
        w->setFocus(Qt::OtherFocusReason);
}

void Control::click() {
    if (ControlWidget* c = controlWidget())
        c->click();
}

} // namespace velmora::platform
