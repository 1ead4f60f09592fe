#include "platform/ui/WindowSystem.h"

#include <QGuiApplication>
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

} // namespace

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
