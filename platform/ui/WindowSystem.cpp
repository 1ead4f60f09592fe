#include "platform/ui/WindowSystem.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace velmora::platform::windowsystem {
namespace {

// Null under the offscreen platform, whose interface answers without a connection.
xcb_connection_t* x11Connection() {
    if (!qGuiApp)
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t strutAtom(xcb_connection_t* connection) {
    static xcb_atom_t atom = XCB_NONE;
    if (atom == XCB_NONE) {
        static constexpr char kName[] = "_NET_WM_STRUT_PARTIAL";
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(kName)), kName), nullptr);
        if (reply)
            atom = reply->atom;
        std::free(reply);
    }
    return atom;
}

long requests = 0;

// A connection of the program's own for reading the pointer. On Qt's, Qt's event thread takes each reply and hands
// it to the thread that waits for it: both wake for every reading, and the docking tick reads the pointer five times
// a second. Null when there is no X display to connect to.
xcb_connection_t* pointerConnection(xcb_window_t& root) {
    static xcb_window_t rootWindow = XCB_NONE;
    static xcb_connection_t* const connection = [] {
        int screenNumber = 0;
        xcb_connection_t* own = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(own)) {
            xcb_disconnect(own);
            return static_cast<xcb_connection_t*>(nullptr);
        }
        for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(own)); screen.rem > 0; xcb_screen_next(&screen))
            if (screenNumber-- == 0) {
                rootWindow = screen.data->root;
                break;
            }
        return own;
    }();
    root = rootWindow;
    return rootWindow != XCB_NONE ? connection : nullptr;
}

} // namespace

QPoint pointerPosition() {
    xcb_window_t root = XCB_NONE;
    xcb_connection_t* connection = hasX11() ? pointerConnection(root) : nullptr;
    xcb_query_pointer_reply_t* reply =
        connection ? xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr) : nullptr;
    if (!reply)
        return QCursor::pos();
    // The window system counts device pixels, the windows' places logical ones.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    const QPoint at(qRound(reply->root_x / ratio), qRound(reply->root_y / ratio));
    std::free(reply);
    return at;
}

Overhang overhang(const QRect& frame, const QRect& screen) {
    if (frame.top() < screen.top())
        return {Edge::Top, frame.bottom() - screen.top() + 1};
    if (frame.left() < screen.left())
        return {Edge::Left, frame.right() - screen.left() + 1};
    if (frame.right() > screen.right())
        return {Edge::Right, screen.right() - frame.left() + 1};
    return {};
}

bool hasX11() {
    return x11Connection() != nullptr;
}

void move(QWidget* window, const QPoint& corner) {
    ++requests;
    window->move(corner);
}

void reserveEdge(QWidget* window, const Overhang& overhang, const QRect& frame) {
    ++requests;
    xcb_connection_t* connection = x11Connection();
    // The native window's own id: the widget's goes stale once the native window is made anew.
    const QWindow* native = window ? window->windowHandle() : nullptr;
    if (!connection || !native)
        return;
    const auto id = static_cast<xcb_window_t>(native->winId());
    const xcb_atom_t atom = strutAtom(connection);
    if (atom == XCB_NONE)
        return;
    if (overhang.edge == Edge::None || overhang.showing <= 0) {
        xcb_delete_property(connection, id, atom);
        xcb_flush(connection);
        return;
    }
    // left, right, top, bottom; then the start and end of each: left y, right y, top x, bottom x.
    std::array<uint32_t, 12> strut{};
    const auto depth = static_cast<uint32_t>(overhang.showing);
    const auto from = [](int value) { return static_cast<uint32_t>(std::max(0, value)); };
    switch (overhang.edge) {
    case Edge::Left:
        strut = {depth, 0, 0, 0, from(frame.top()), from(frame.bottom()), 0, 0, 0, 0, 0, 0};
        break;
    case Edge::Right:
        strut = {0, depth, 0, 0, 0, 0, from(frame.top()), from(frame.bottom()), 0, 0, 0, 0};
        break;
    case Edge::Top:
        strut = {0, 0, depth, 0, 0, 0, 0, 0, from(frame.left()), from(frame.right()), 0, 0};
        break;
    case Edge::None:
        break;
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom, XCB_ATOM_CARDINAL, 32,
                        static_cast<uint32_t>(strut.size()), strut.data());
    xcb_flush(connection);
}

void setStaysOnTop(QWidget* window, bool on) {
    ++requests;
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    QWindow* native = window->windowHandle();
    if (!native) {
        window->setWindowFlags(flags);
        return;
    }
    // QWidget::setWindowFlags would make the native window anew and hide it; tell the native window alone and keep
    // the widget's copy in step.
    window->overrideWindowFlags(flags);
    native->setFlags(flags);
}

long requestCount() {
    return requests;
}

} // namespace velmora::platform::windowsystem
