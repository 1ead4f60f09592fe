/*
 * Turns one design row into a configured widget in two stages. makeWidget picks the class for the
 * row's kind and fills in what that kind alone has, such as pages, columns or list items;
 * createControl then applies what the kinds share. The filling comes before setup() hands over the
 * event sink, so an event raised through raiseEvent() while items go in reaches no handler.
 */
#include "platform/ui/ControlFactory.h"

#include "platform/ui/QtText.h"
#include "platform/ui/controls/AdvancedTabControl.h"
#include "platform/ui/controls/ButtonControl.h"
#include "platform/ui/controls/CheckBoxControl.h"
#include "platform/ui/controls/ComboControl.h"
#include "platform/ui/controls/EditControl.h"
#include "platform/ui/controls/GroupBoxControl.h"
#include "platform/ui/controls/HyperlinkControl.h"
#include "platform/ui/controls/LabelControl.h"
#include "platform/ui/controls/ListViewControl.h"
#include "platform/ui/controls/MenuSkinControl.h"
#include "platform/ui/controls/MultiLineEditControl.h"
#include "platform/ui/controls/PictureBoxControl.h"
#include "platform/ui/controls/RadioButtonControl.h"
#include "platform/ui/controls/RollMenuControl.h"
#include "platform/ui/controls/ShapeControl.h"
#include "platform/ui/controls/SkinnedButtonControl.h"
#include "platform/ui/controls/StatusBarControl.h"
#include "platform/ui/controls/TabControl.h"
#include "platform/ui/controls/TimerControl.h"
#include "platform/ui/controls/ToolBarControl.h"
#include "platform/ui/controls/TransparentLabelControl.h"

namespace velmora::platform {
namespace {

// Gives a new widget for every kind and never null, so the caller uses the result unchecked. Name,
// place, caption and colours are not set yet when it returns.
ControlWidget* makeWidget(const ControlDesign& design, QWidget* parent) {
    switch (design.kind) {
    case ControlKind::Label:
        return new LabelControl(parent);
    case ControlKind::PictureBox:
        return new PictureBoxControl(parent);
    case ControlKind::Shape:
        return new ShapeControl(parent);
    case ControlKind::TabControl: {
        auto* tabs = new TabControl(parent);
        tabs->addPages(design.items);
        return tabs;
    }
    case ControlKind::Edit:
        return new EditControl(parent, false);
    case ControlKind::PasswordEdit:
        return new EditControl(parent, true);
    case ControlKind::MultiLineEdit:
        return new MultiLineEditControl(parent);
    case ControlKind::EditableCombo:
    case ControlKind::DropDownList: {
        auto* combo = new ComboControl(parent, design.kind == ControlKind::EditableCombo);
        // Splitting an empty string gives one empty piece, so without this check a combo designed
        // without items would start with a blank entry. "A\nB" gives two entries, and "A\n" gives
        // "A" and a blank one.
        if (!design.items.empty())
            for (const QString& item : utf8ToQString(design.items).split(QLatin1Char('\n')))
                combo->addItem(fromQString(item), 0);
        return combo;
    }
    case ControlKind::CheckBox:
        return new CheckBoxControl(parent);
    case ControlKind::RadioButton:
        return new RadioButtonControl(parent);
    case ControlKind::Button:
        return new ButtonControl(parent);
    case ControlKind::SkinnedButton:
        return new SkinnedButtonControl(parent);
    case ControlKind::HyperlinkLabel:
        return new HyperlinkControl(parent);
    case ControlKind::ListView: {
        auto* list = new ListViewControl(parent);
        // Columns go in before the rows, whose cells belong to them.
        list->setColumns(design.items);
        if (!design.rows.empty())
            list->addRows(design.rows);
        return list;
    }
    case ControlKind::GroupBox:
        return new GroupBoxControl(parent);
    case ControlKind::Timer:
        return new TimerControl(parent);
    case ControlKind::RollMenu: {
        auto* menu = new RollMenuControl(parent);
        menu->setDesignItems(design.items);
        return menu;
    }
    case ControlKind::AdvancedTab: {
        auto* tabs = new AdvancedTabControl(parent);
        tabs->addPages(design.items);
        return tabs;
    }
    case ControlKind::StatusBar: {
        auto* bar = new StatusBarControl(parent);
        bar->setParts(design.items);
        return bar;
    }
    case ControlKind::ToolBar: {
        auto* bar = new ToolBarControl(parent);
        bar->setButtons(design.items);
        return bar;
    }
    case ControlKind::TransparentLabel:
        return new TransparentLabelControl(parent);
    case ControlKind::MenuSkin:
        return new MenuSkinControl(parent);
    }
    // Reached for a kind value that no case names: it becomes a plain label.
    return new LabelControl(parent);
}

} // namespace

ControlWidget* createControl(const ControlDesign& design, QWidget* parent, ControlWidget::EventSink sink) {
    ControlWidget* control = makeWidget(design, parent);
    QWidget* widget = control->widget();
    widget->setObjectName(utf8ToQString(design.name));
    // Comes before the caption and the fill and line colours: from here on the control knows its
    // name and tag, and an event that a later step raises reaches the window's sink. The sink is
    // moved from, so it must not be used below.
    control->setup(design, std::move(sink));
    widget->setGeometry(design.place.left, design.place.top, design.place.width, design.place.height);
    // An empty caption leaves the text the widget was made with.
    if (!design.caption.empty())
        control->setText(Text::fromUtf8(design.caption));
    // kNoColor marks a colour the design leaves open; passing it on would hand the control
    // 0xFFFFFFFF as if it were a real colour.
    if (design.fill != kNoColor)
        control->setFillColor(design.fill);
    if (design.line != kNoColor)
        control->setLineColor(design.line);
    widget->setEnabled(design.enabled);
    // A timer takes its interval in place of visibility, so the design's visible flag has no
    // effect on it. The interval follows setEnabled, so the timer already has its designed enabled
    // state when it arrives.
    if (auto* timer = dynamic_cast<TimerControl*>(control))
        timer->setInterval(design.interval);
    else
        widget->setVisible(design.visible);
    return control;
}

} // namespace velmora::platform
