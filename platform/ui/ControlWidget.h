#pragma once

#include "platform/text/Text.h"
#include "platform/ui/Design.h"
#include "platform/ui/Event.h"

#include <QWidget>

#include <functional>
#include <string>

namespace velmora::platform {

// What every control kind shares: its name, kind and tag, its colours, and the way it raises events to its window.
// Each kind is one class that derives from a Qt widget and from this.
class ControlWidget {
public:
    using EventSink = std::function<void(ControlWidget& source, Event event, const EventArgs& args)>;

    virtual ~ControlWidget() = default;

    virtual QWidget* widget() = 0;
    const std::string& name() const { return m_name; }
    ControlKind kind() const { return m_kind; }
    int tag() const { return m_tag; }

    virtual Text text() const { return {}; }
    virtual void setText(const Text&) {}
    virtual Color backColor() const { return m_back; }
    virtual void setBackColor(Color color);
    virtual Color textColor() const { return m_fore; }
    virtual void setTextColor(Color color);
    virtual Color fillColor() const { return m_back; }
    virtual void setFillColor(Color color) { setBackColor(color); }
    virtual Color lineColor() const { return kNoColor; }
    virtual void setLineColor(Color) {}
    virtual bool checked() const { return false; }
    virtual void setChecked(bool) {}
    // 0-based; -1 for none.
    virtual int selection() const { return -1; }
    virtual void setSelection(int) {}
    virtual void setPicture(const Bytes&) {}
    // The container that holds child controls placed on `page`.
    virtual QWidget* childArea(int /*page*/) { return widget(); }
    // What a user's click does; raises the same events.
    virtual void click();

    // Set by the window that owns the control.
    void setup(const ControlDesign& design, EventSink sink);
    const ControlDesign& design() const { return m_design; }

protected:
    void raiseEvent(Event event, const EventArgs& args = {});
    void applyPalette();

private:
    std::string m_name;
    ControlKind m_kind = ControlKind::Label;
    int m_tag = 0;
    Color m_back = kNoColor;
    Color m_fore = kNoColor;
    ControlDesign m_design;
    EventSink m_sink;
};

// The ControlWidget behind a Qt widget, or nullptr.
ControlWidget* controlWidgetOf(QWidget* widget);

} // namespace velmora::platform
