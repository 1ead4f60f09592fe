#pragma once

#include "platform/text/Text.h"
#include "platform/ui/Color.h"

#include <cassert>
#include <memory>
#include <optional>
#include <string>

namespace velmora::platform {

class ControlWidget;

// A reference to a control of a window, with what every control has. Each kind of control adds its own operations
// in a handle of its own (ComboBox, RollMenu, Timer, ...; platform/ui/controls), which a window gives by name:
// window.control<ComboBox>(name). A handle outlives its control safely: once the control or its window is gone it no
// longer exists, reads give empty values and writes do nothing.
class Control {
public:
    Control() = default;

    bool exists() const;
    std::string name() const;
    int tag() const;

    // The caption or the text, whichever the kind shows.
    Text text() const;
    void setText(const Text& text);
    // The text, or none when the user has typed a character that GBK cannot hold (an emoji, for instance): text()
    // then gives "?" in its place, which is not what was typed.
    std::optional<Text> exactText() const;

    bool visible() const;
    void setVisible(bool visible);
    bool enabled() const;
    void setEnabled(bool enabled);

    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width);
    void setHeight(int height);

    Color backColor() const;
    void setBackColor(Color color);
    Color textColor() const;
    void setTextColor(Color color);

    // Gives the control the keyboard focus.
    void focus();
    // What a user's click does: the same events, through the same handlers.
    void click();

protected:
    // `control` when its widget is one of `Widgets`, otherwise an empty handle. Asking for a control as a kind it is
    // not is a fault of the program: debug builds stop there. A control that is gone gives an empty handle.
    template <class... Widgets> static Control ofKind(const Control& control);

    // The control's widget; nullptr once the control or its window is gone.
    ControlWidget* controlWidget() const;
    // The control's widget as its kind's widget class, which the handle's constructor has checked.
    template <class W> W* widgetAs() const { return static_cast<W*>(controlWidget()); }

private:
    friend class ControlWidget;
    friend class Window;
    friend struct ControlAccess;

    explicit Control(std::weak_ptr<ControlWidget*> anchor)
        : m_anchor(std::move(anchor)) {}

    std::weak_ptr<ControlWidget*> m_anchor;
};

template <class... Widgets> Control Control::ofKind(const Control& control) {
    ControlWidget* widget = control.controlWidget();
    if (!widget)
        return {};
    if ((dynamic_cast<Widgets*>(widget) || ...))
        return control;
    assert(!"a control asked for as a kind it is not");
    return {};
}

} // namespace velmora::platform
