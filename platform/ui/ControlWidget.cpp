/*
 * Keeps what controls of every kind have in common and makes them from their design rows.
 * createControl calls the kind's own factory, then setup() stores the row and the event sink and
 * applies the colours, and place, caption and state follow. Later colour changes go through
 * applyPalette(), and events through raiseEvent() to the stored sink.
 */
#include "platform/ui/ControlWidget.h"

#include "platform/ui/QtColor.h"
#include "platform/ui/QtText.h"
#include "platform/ui/controls/Label.h"

#include <QMouseEvent>
#include <QPalette>

namespace velmora::platform {

void ControlWidget::setup(const ControlDesign& design, EventSink sink) {
    m_name = std::string(design.name);
    m_tag = design.tag;
    m_design = design;
    m_sink = std::move(sink);
    // The setters are virtual, so a kind with its own colouring gets the design's colours too.
    if (design.back != kNoColor)
        setBackColor(design.back);
    if (design.fore != kNoColor)
        setTextColor(design.fore);
}

void ControlWidget::setBackColor(Color color) {
    m_back = color;
    applyPalette();
}

void ControlWidget::setTextColor(Color color) {
    m_fore = color;
    applyPalette();
}

void ControlWidget::applyPalette() {
    QWidget* w = widget();
    // Starts from the widget's present palette, so roles without a colour of their own keep their
    // look.
    QPalette palette = w->palette();
    if (m_back != kNoColor) {
        palette.setColor(QPalette::Window, toQColor(m_back));
        palette.setColor(QPalette::Button, toQColor(m_back));
        // Qt does not fill a child widget's background by default, so the Window colour would not
        // show without this.
        w->setAutoFillBackground(true);
    }
    if (m_fore != kNoColor) {
        palette.setColor(QPalette::WindowText, toQColor(m_fore));
        palette.setColor(QPalette::ButtonText, toQColor(m_fore));
        palette.setColor(QPalette::Text, toQColor(m_fore));
    }
    w->setPalette(palette);
}

void ControlWidget::click() {
    raiseEvent(Event::Clicked);
}

bool ControlWidget::raiseEvent(Event event, const EventArgs& args) {
    // Calling an empty std::function throws, so the sink is tested first; before setup() every
    // event counts as unhandled.
    return m_sink && m_sink(*this, event, args);
}

ControlWidget* controlWidgetOf(QWidget* widget) {
    return dynamic_cast<ControlWidget*>(widget);
}

ControlWidget* createControl(const ControlDesign& design, QWidget* parent, ControlWidget::EventSink sink) {
    ControlParent where{parent};
    // A design row without a factory becomes a label.
    const ControlType kind = design.kind.create ? design.kind : Label::kType;
    ControlWidget* control = kind.create(design, where);
    QWidget* widget = control->widget();
    widget->setObjectName(utf8ToQString(design.name));
    control->setup(design, std::move(sink));
    control->setPlace(QRect(design.place.left, design.place.top, design.place.width, design.place.height));
    if (!design.caption.empty())
        control->setText(Text::fromUtf8(design.caption));
    widget->setEnabled(design.enabled);
    widget->setVisible(design.visible);
    return control;
}

} // namespace velmora::platform
