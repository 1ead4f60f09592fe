#pragma once

#include "platform/text/Text.h"
#include "platform/ui/Control.h"
#include "platform/ui/Design.h"
#include "platform/ui/Event.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velmora::platform {

// Where a control kind's factory puts the widget it makes.
struct ControlParent {
    QWidget* widget = nullptr;
};

// What the widget of every control kind shares: its name and tag, its colours, and the way it raises events to its
// window. Each kind's widget derives from a Qt widget and from this; the kind's handle reaches it.
class ControlWidget {
public:
    // False when nothing handles the event.
    using EventSink = std::function<bool(ControlWidget& source, Event event, const EventArgs& args)>;

    ControlWidget() = default;
    virtual ~ControlWidget() = default;
    ControlWidget(const ControlWidget&) = delete;
    ControlWidget& operator=(const ControlWidget&) = delete;

    virtual QWidget* widget() = 0;
    const std::string& name() const { return m_name; }
    int tag() const { return m_tag; }
    // A handle that stops existing when this control goes.
    Control handle() const { return Control(m_anchor); }

    // Where the program has placed the control in its parent, as the design or a later move gave it. A kind may
    // take more room on the screen than that (a label whose caption is wider than its box); the program sees only
    // the place it gave.
    virtual QRect place() { return widget()->geometry(); }
    virtual void setPlace(const QRect& place) { widget()->setGeometry(place); }

    virtual Text text() const { return {}; }
    // Kinds the user types into answer none when the text holds a character that GBK cannot.
    virtual std::optional<Text> exactText() const { return text(); }
    virtual void setText(const Text&) {}
    virtual Color backColor() const { return m_back; }
    virtual void setBackColor(Color color);
    virtual Color textColor() const { return m_fore; }
    virtual void setTextColor(Color color);
    // The container that holds child controls placed on `page`.
    virtual QWidget* childArea(int /*page*/) { return widget(); }
    // What a user's click does; raises the same events.
    virtual void click();

    // Set by the window that owns the control.
    void setup(const ControlDesign& design, EventSink sink);
    const ControlDesign& design() const { return m_design; }

protected:
    // False when the window has no handler for the event, or is gone.
    bool raiseEvent(Event event, const EventArgs& args = {});
    void applyPalette();

private:
    // Handles hold it weakly: it goes with the control.
    std::shared_ptr<ControlWidget*> m_anchor = std::make_shared<ControlWidget*>(this);
    std::string m_name;
    int m_tag = 0;
    Color m_back = kNoColor;
    Color m_fore = kNoColor;
    ControlDesign m_design;
    EventSink m_sink;
};

// The widget behind a handle, for platform/ itself.
struct ControlAccess {
    static ControlWidget* widgetOf(const Control& control) { return control.controlWidget(); }
};

// The ControlWidget behind a Qt widget, or nullptr.
ControlWidget* controlWidgetOf(QWidget* widget);

// Makes the control of a design row inside `parent` with its kind's factory, then names, places, captions and
// colours it as designed.
ControlWidget* createControl(const ControlDesign& design, QWidget* parent, ControlWidget::EventSink sink);

} // namespace velmora::platform
