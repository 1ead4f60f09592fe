/*
 * Builds a window from its design table and then runs its size, position, menus, controls, tray
 * icon and events. A design gives outer sizes, so the stored frame margins and the menu bar's
 * height are subtracted to get the client area that holds the controls. Events from controls, menu
 * items and the tray icon end in dispatch, which finds the handler by name and event and runs it
 * through WindowManager. The Qt widget can be gone while this object lives on, so methods that
 * need it check for it first, and callbacks check an alive token before they touch the object.
 */
#include "platform/ui/Window.h"

#include "platform/ui/ControlWidget.h"
#include "platform/ui/PictureBytes.h"
#include "platform/ui/QtColor.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/WindowPrivate.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QWindow>

namespace velmora::platform {
namespace {

// The title the window system shows. It puts the program's name on a window without a title, so an empty caption
// goes as a blank.
QString shownTitle(const Text& caption) {
    return caption.empty() ? QStringLiteral(" ") : toQString(caption);
}

// Reserves the screen edge that the window's outer frame there stands beyond, if any.
void holdEdgeAt(WindowPrivate& d, const QRect& frame) {
    QWidget* widget = d.widget.data();
    const QScreen* screen = widget->screen();
    // The result is stored even when it is None; moveTo compares it with the earlier one to learn
    // when to let go of an edge.
    d.overhang = windowsystem::overhang(frame, screen ? screen->geometry() : QRect());
    // The window manager lets a window beyond an edge only when the window holds that edge first.
    if (d.overhang.edge != windowsystem::Edge::None)
        windowsystem::reserveEdge(widget, d.overhang, frame);
}

} // namespace

Window::Window(const WindowDesign& design)
    : d(std::make_unique<WindowPrivate>())
    , m_caption(Text::fromUtf8(design.caption)) {
    // The order matters: the menus and the frame must be in place before applyOuterSize subtracts
    // their heights, and the client widget before buildControls puts children in it.
    d->widget = new WindowWidget(*this, nullptr);
    d->widget->setWindowTitle(shownTitle(m_caption));
    d->client = new QWidget(d->widget);
    buildMenus(design);
    d->frame =
        QMargins(design.frameBorder, design.captionHeight + design.frameBorder, design.frameBorder, design.frameBorder);
    m_outerWidth = design.width;
    m_outerHeight = design.height;
    applyOuterSize(design.width, design.height);
    d->widget->move(design.left, design.top);
    if (design.back != kNoColor)
        setBackColor(design.back);
    buildControls(design);
}

Window::~Window() {
    // Takes the widget's child objects along: the client area, menus and tray icon. The pointer
    // reads null if Qt deleted the widget first, and deleting null does nothing.
    delete d->widget.data();
}

ControlWidget::EventSink Window::controlEventSink() {
    // A destroyed window's widgets live on until the event loop deletes them; their events must not reach it.
    return [this, alive = aliveToken()](ControlWidget& source, Event event, const EventArgs& args) {
        return !alive.expired() && dispatch(source.name(), event, args, source.handle());
    };
}

bool Window::exists() const {
    return !m_destroyed && d->widget;
}

void Window::buildControls(const WindowDesign& design) {
    // Rows are built in table order, so a container must stand above its contents: a parent not
    // found yet leaves the control directly on the client area.
    for (const ControlDesign& row : design.controls) {
        QWidget* parent = d->client;
        if (!row.parent.empty()) {
            if (ControlWidget* container = control(row.parent).controlWidget())
                parent = container->childArea(row.page);
        }
        m_controls.push_back(createControl(row, parent, controlEventSink())->handle());
    }
}

void Window::buildMenus(const WindowDesign& design) {
    if (design.menus.empty())
        return;
    QMenuBar* bar = nullptr;
    // A menu's row must come before its items' rows; an item whose parent is not known yet is
    // dropped.
    for (const MenuDesign& row : design.menus) {
        const std::string name(row.name);
        if (row.parent.empty()) {
            auto* menu = new QMenu(utf8ToQString(row.caption), d->widget);
            d->menus[name] = menu;
            if (row.onMenuBar) {
                // The bar is made by the first menu that goes on it; a window with only pop-up
                // menus has none, and menuBarHeight then gives 0.
                if (!bar)
                    bar = new QMenuBar(d->widget);
                bar->addMenu(menu);
            }
            continue;
        }
        const auto parent = d->menus.find(row.parent);
        if (parent == d->menus.end())
            continue;
        if (row.caption == "-") {
            parent->second->addSeparator();
            continue;
        }
        QAction* item = parent->second->addAction(utf8ToQString(row.caption));
        d->menuItems[name] = item;
        QObject::connect(item, &QAction::triggered, d->widget, [this, alive = aliveToken(), name] {
            if (!alive.expired())
                raiseEvent(name, Event::Clicked);
        });
    }
    // applyOuterSize never resizes the bar, so it gets a width with room for later widening.
    if (bar)
        bar->setGeometry(0, 0, 10000, bar->sizeHint().height());
}

int Window::menuBarHeight() const {
    const auto* bar = d->widget->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    return bar ? bar->sizeHint().height() : 0;
}

void Window::applyOuterSize(int width, int height) {
    // With border 3 and caption 26 the margins are 3, 29, 3, 3, so an outer 300 by 200 makes the
    // widget 294 by 168; a menu bar 22 high then leaves the client 294 by 146, starting at y 22.
    // Sizes smaller than the frame end at 0.
    const int menu = menuBarHeight();
    const int clientWidth = std::max(0, width - d->frame.left() - d->frame.right());
    const int clientHeight = std::max(0, height - d->frame.top() - d->frame.bottom());
    d->widget->resize(clientWidth, clientHeight);
    d->client->setGeometry(0, menu, clientWidth, std::max(0, clientHeight - menu));
}

void Window::focusFirstControl() {
    QWidget* top = WindowAccess::liveWidget(*this);
    if (!top)
        return;
    // The focus chain is a ring, so reaching the top again means that no control qualified, and
    // the focus stays as it is.
    for (QWidget* next = top->nextInFocusChain(); next && next != top; next = next->nextInFocusChain()) {
        if (next->window() != top)
            continue;
        // A control that hands the keyboard to a part of it takes it only when that part shows: a tab control
        // without page names would take it into its hidden strip.
        QWidget* taker = next;
        while (taker->focusProxy())
            taker = taker->focusProxy();
        // isVisibleTo asks whether a widget would show once the window does, so this also works on
        // a window not yet shown.
        if ((taker->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || !next->isVisibleTo(top) ||
            !taker->isVisibleTo(top) || !taker->isEnabled())
            continue;
        // As if it had come by the Tab key: the styles that mark the keyboard's control only after a key mark it.
        top->setAttribute(Qt::WA_KeyboardFocusChange);
        taker->setFocus(Qt::TabFocusReason);
        return;
    }
}

Control Window::control(std::string_view name) const {
    for (const Control& c : m_controls)
        if (c.exists() && c.name() == name)
            return c;
    return {};
}

Control Window::controlByTag(int tag) const {
    for (const Control& c : m_controls)
        if (c.exists() && c.tag() == tag)
            return c;
    return {};
}

Control Window::copyControl(const Control& source) {
    ControlWidget* original = source.controlWidget();
    if (!original || !exists())
        return {};
    // The copy keeps the row's name, so handlers bound to that name serve both controls, and the
    // event's source tells them apart.
    ControlDesign design = original->design();
    QWidget* from = original->widget();
    const QRect place = original->place();
    design.place = {place.x(), place.y(), place.width(), place.height()};
    // The design holds its caption as a view, so the present text is set on the finished copy
    // instead of going through the row.
    const Text caption = original->text();
    design.caption = {};
    design.visible = !from->isHidden();
    ControlWidget* copy = createControl(design, from->parentWidget(), controlEventSink());
    copy->setText(caption);
    m_controls.push_back(copy->handle());
    return m_controls.back();
}

Text Window::caption() const {
    return d->widget ? m_caption : Text();
}

void Window::setCaption(const Text& caption) {
    if (!d->widget)
        return;
    m_caption = caption;
    d->widget->setWindowTitle(shownTitle(caption));
}

int Window::left() const {
    return d->widget ? d->widget->x() : 0;
}

int Window::top() const {
    return d->widget ? d->widget->y() : 0;
}

int Window::width() const {
    return m_outerWidth;
}

int Window::height() const {
    return m_outerHeight;
}

void Window::setLeft(int left) {
    if (exists())
        moveTo(left, d->widget->y());
}

void Window::setTop(int top) {
    if (exists())
        moveTo(d->widget->x(), top);
}

void Window::moveTo(int left, int top) {
    QWidget* widget = d->widget.data();
    // A window already there asks nothing: the window manager would handle the edge again for nothing.
    if (widget->pos() == QPoint(left, top))
        return;
    // Read before holdEdgeAt overwrites the overhang.
    const bool reserved = d->overhang.edge != windowsystem::Edge::None;
    holdEdgeAt(*d, QRect(left, top, m_outerWidth, m_outerHeight));
    windowsystem::move(widget, QPoint(left, top));
    // An edge is let go only after the move, since until then the window may still stand beyond
    // it.
    if (d->overhang.edge == windowsystem::Edge::None && reserved)
        windowsystem::reserveEdge(widget, d->overhang, QRect());
    raiseEvent("", Event::Moved);
}

void Window::setWidth(int width) {
    if (!exists() || width == m_outerWidth)
        return;
    m_outerWidth = width;
    applyOuterSize(m_outerWidth, m_outerHeight);
    raiseEvent("", Event::Resized);
}

void Window::setHeight(int height) {
    if (!exists() || height == m_outerHeight)
        return;
    m_outerHeight = height;
    applyOuterSize(m_outerWidth, m_outerHeight);
    raiseEvent("", Event::Resized);
}

bool Window::visible() const {
    const QWidget* widget = WindowAccess::liveWidget(*this);
    return widget && !widget->isHidden();
}

void Window::setVisible(bool visible) {
    QWidget* widget = WindowAccess::liveWidget(*this);
    if (!widget)
        return;
    widget->setVisible(visible);
    // Shown again, the native window may be a new one without the edge it held: it takes it again.
    if (visible && d->overhang.edge != windowsystem::Edge::None)
        holdEdgeAt(*d, QRect(widget->x(), widget->y(), m_outerWidth, m_outerHeight));
}

bool Window::enabled() const {
    const QWidget* widget = WindowAccess::liveWidget(*this);
    return widget && widget->isEnabled();
}

void Window::setEnabled(bool enabled) {
    if (QWidget* widget = WindowAccess::liveWidget(*this))
        widget->setEnabled(enabled);
}

void Window::setBackColor(Color color) {
    m_back = color;
    if (QWidget* widget = d->widget.data())
        fillBackground(*widget, toQColor(color));
}

bool Window::alwaysOnTop() const {
    const QWidget* widget = d->widget.data();
    return widget && (widget->windowFlags() & Qt::WindowStaysOnTopHint);
}

void Window::setAlwaysOnTop(bool onTop) {
    QWidget* widget = WindowAccess::liveWidget(*this);
    if (widget && alwaysOnTop() != onTop)
        windowsystem::setStaysOnTop(widget, onTop);
}

DisplayState Window::displayState() const {
    const QWidget* widget = d->widget.data();
    if (!widget)
        return DisplayState::Normal;
    // Both flags can be set at once, for a maximized window that was then minimized, so the
    // minimized one is asked first.
    if (widget->windowState() & Qt::WindowMinimized)
        return DisplayState::Minimized;
    if (widget->windowState() & Qt::WindowMaximized)
        return DisplayState::Maximized;
    return DisplayState::Normal;
}

void Window::setDisplayState(DisplayState state) {
    if (!exists())
        return;
    switch (state) {
    case DisplayState::Normal:
        d->widget->setWindowState(Qt::WindowNoState);
        break;
    case DisplayState::Minimized:
        d->widget->setWindowState(Qt::WindowMinimized);
        break;
    case DisplayState::Maximized:
        d->widget->setWindowState(Qt::WindowMaximized);
        break;
    }
}

void Window::setTrayIcon(const Bytes& iconBytes, const Text& tip) {
    if (!exists())
        return;
    // Made on the first call and reused after that, so a later call changes the picture and tip of
    // the same icon and connects no second handler.
    if (!d->tray) {
        d->tray = new QSystemTrayIcon(d->widget);
        QObject::connect(
            d->tray, &QSystemTrayIcon::activated, d->widget,
            [this, alive = aliveToken()](QSystemTrayIcon::ActivationReason why) {
                if (alive.expired())
                    return;
                // A reason other than a double or context click counts as a plain click, 1.
                const int kind = why == QSystemTrayIcon::DoubleClick ? 2 : why == QSystemTrayIcon::Context ? 3 : 1;
                raiseEvent("", Event::TrayActivated, {kind});
            });
    }
    d->tray->setIcon(QIcon(picturePixmap(iconBytes)));
    d->tray->setToolTip(toQString(tip));
    if (QSystemTrayIcon::isSystemTrayAvailable())
        d->tray->show();
}

void Window::popupMenu(std::string_view menuName) {
    const auto menu = d->menus.find(menuName);
    // The menu belongs to the widget, so exists() is asked before its use. popup() returns at
    // once; a choice arrives later as the item's Clicked event.
    if (menu != d->menus.end() && exists())
        menu->second->popup(QCursor::pos());
}

void WindowAccess::frameChanged(Window& window) {
    QWidget* widget = WindowAccess::liveWidget(window);
    const QWindow* native = widget ? widget->windowHandle() : nullptr;
    if (!native)
        return;
    // Only a window manager's frame counts: the offscreen platform's is pretend, and without a window manager there
    // is none. The design's frame stays assumed then.
    const QMargins frame = native->frameMargins();
    if (!windowsystem::hasX11() || frame.isNull() || frame == window.d->frame)
        return;
    // The outer size stays and the inner area gives way: with margins 1, 31, 1, 1 an outer 300 by
    // 200 now holds 298 by 168.
    window.d->frame = frame;
    window.applyOuterSize(window.m_outerWidth, window.m_outerHeight);
}

void WindowAccess::resizedByWindowSystem(Window& window) {
    const QWidget* widget = WindowAccess::liveWidget(window);
    if (!widget)
        return;
    const QMargins& frame = window.d->frame;
    window.m_outerWidth = widget->width() + frame.left() + frame.right();
    window.m_outerHeight = widget->height() + frame.top() + frame.bottom();
    // The outer size just derived leads back to the size the widget already has, so its resize
    // changes nothing; what this adds is the client area's new geometry.
    window.applyOuterSize(window.m_outerWidth, window.m_outerHeight);
}

void Window::bind(std::string_view controlName, Event event, std::function<void(const EventArgs&)> handler) {
    // Binding the same name and event again replaces the earlier handler; an empty name means the
    // window itself.
    m_handlers[{std::string(controlName), event}] = std::move(handler);
}

void Window::raiseEvent(std::string_view controlName, Event event, const EventArgs& args) {
    // A name that no live control has, such as a menu item's, gives an empty source, yet a handler
    // bound to it still runs.
    dispatch(std::string(controlName), event, args, controlName.empty() ? Control() : control(controlName));
}

bool Window::requestClose() {
    if (!exists())
        return true;
    if (!m_closeHandler) {
        WindowManager::instance().destroy(this);
        return true;
    }
    bool mayClose = false;
    // A copy, so the handler can replace m_closeHandler or destroy the window while it runs.
    const auto handler = m_closeHandler;
    if (!WindowManager::instance().runHandler(this, [&] { mayClose = handler(); }))
        return mayClose; // the handler destroyed the window
    // The handler may have had the window destroyed while this object survives, so exists() keeps
    // it from being destroyed twice.
    if (mayClose && exists())
        WindowManager::instance().destroy(this);
    return mayClose;
}

bool Window::dispatch(const std::string& controlName, Event event, const EventArgs& args, Control source) {
    if (!exists())
        return false;
    const auto handler = m_handlers.find({controlName, event});
    if (handler == m_handlers.end())
        return false;
    // Called through a copy, since a handler may rebind its own event or destroy the window, which
    // would free the function while it runs. Afterwards only a constant is returned, because the
    // window may be gone.
    const auto call = handler->second;
    WindowManager::instance().runHandler(this, [&] {
        m_eventSource = source;
        call(args);
    });
    return true;
}

} // namespace velmora::platform
