#pragma once

#include "platform/text/Text.h"
#include "platform/ui/Control.h"
#include "platform/ui/Design.h"
#include "platform/ui/Event.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::platform {

struct WindowPrivate;

enum class DisplayState { Normal, Minimized, Maximized };

// A window of the program, built from its design table. Subclasses bind their handlers in their constructor; the
// WindowManager loads, shows and destroys windows.
class Window {
public:
    explicit Window(const WindowDesign& design);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool exists() const;

    // The control of that name, with what every control has.
    Control control(std::string_view name) const;
    // The control of that name as its kind, with that kind's operations: control<ComboBox>(name). A control of
    // another kind gives a handle that does nothing.
    template <class Kind> Kind control(std::string_view name) const { return Kind(control(name)); }
    Control controlByTag(int tag) const;
    // The control that raised the event being handled.
    Control eventSourceControl() const { return m_eventSource; }
    // A new control like the template, in the same parent, raising its events to the same handlers.
    Control copyControl(const Control& source);

    Text caption() const;
    void setCaption(const Text& caption);
    // Outer place and size, the frame included.
    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width);
    void setHeight(int height);
    bool visible() const;
    void setVisible(bool visible);
    // A disabled window and its controls take no input; enabled again, each control is as it was.
    bool enabled() const;
    void setEnabled(bool enabled);
    Color backColor() const { return m_back; }
    void setBackColor(Color color);
    bool alwaysOnTop() const;
    void setAlwaysOnTop(bool onTop);
    DisplayState displayState() const;
    void setDisplayState(DisplayState state);

    void setTrayIcon(const Bytes& iconBytes, const Text& tip);
    // Shows the named menu at the pointer.
    void popupMenu(std::string_view menuName);

    // Raises an event as the runtime does: window events take an empty control name.
    void raiseEvent(std::string_view controlName, Event event, const EventArgs& args = {});
    // A close request from the user; false when the handler kept the window.
    bool requestClose();

protected:
    template <class W> void on(std::string_view controlName, Event event, void (W::*handler)()) {
        W* self = static_cast<W*>(this);
        bind(controlName, event, [self, handler](const EventArgs&) { (self->*handler)(); });
    }
    template <class W> void on(std::string_view controlName, Event event, void (W::*handler)(const EventArgs&)) {
        W* self = static_cast<W*>(this);
        bind(controlName, event, [self, handler](const EventArgs& args) { (self->*handler)(args); });
    }
    template <class W> void bindCloseRequest(bool (W::*handler)()) {
        W* self = static_cast<W*>(this);
        m_closeHandler = [self, handler] { return (self->*handler)(); };
    }

private:
    friend class WindowManager;
    friend struct WindowAccess;

    void bind(std::string_view controlName, Event event, std::function<void(const EventArgs&)> handler);
    std::weak_ptr<int> aliveToken() const { return m_alive; }
    std::function<bool(ControlWidget& source, Event event, const EventArgs& args)> controlEventSink();
    // False when the window has no handler for the event.
    bool dispatch(const std::string& controlName, Event event, const EventArgs& args, Control source);
    void buildControls(const WindowDesign& design);
    void buildMenus(const WindowDesign& design);
    int menuBarHeight() const;
    void applyOuterSize(int width, int height);
    // The first control in the tab order that can take the keyboard takes it, and shows it.
    void focusFirstControl();
    // Moves the outer frame's corner there; a window standing beyond a screen edge keeps it reserved.
    void moveTo(int left, int top);

    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    // The Qt side: the window's widgets, menus and tray icon.
    std::unique_ptr<WindowPrivate> d;
    Text m_caption;
    std::vector<Control> m_controls;
    std::map<std::pair<std::string, Event>, std::function<void(const EventArgs&)>> m_handlers;
    std::function<bool()> m_closeHandler;
    Control m_eventSource;
    Color m_back = kNoColor;
    int m_outerWidth = 0;
    int m_outerHeight = 0;

    // Kept by the WindowManager.
    Window* m_owner = nullptr;
    bool m_destroyed = false;
    int m_handlerDepth = 0;
};

} // namespace velmora::platform
