/*
 * Holds the loaded windows and takes them from adoption to release. adopt stores a window, runs
 * its resize and created handlers and shows it; destroy marks it destroyed and detaches its
 * widget, and release frees the object once no handler counted by runHandler is running on it. A
 * destroyed window can therefore still sit in the list, which is why exists tests the flag as well
 * as the address.
 */
#include "platform/ui/WindowManager.h"

#include "platform/ui/WindowPrivate.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QVariant>

#include <algorithm>

namespace velmora::platform {
namespace {

constexpr const char* kDestroyedProperty = "velmoraDestroyed";

} // namespace

WindowManager& WindowManager::instance() {
    static WindowManager manager;
    return manager;
}

bool WindowManager::adopt(std::unique_ptr<Window> window, Window* owner, bool modal) {
    Window* raw = window.get();
    m_windows.push_back(std::move(window));
    WindowWidget* widget = WindowAccess::of(*raw).widget;
    if (owner && exists(owner)) {
        raw->m_owner = owner;
        // Reparenting can move the widget, so its place is read first and set again afterwards.
        const QPoint place = widget->pos();
        widget->setParent(WindowAccess::of(*owner).widget, widget->windowFlags() | Qt::Window);
        widget->move(place);
    }
    // Before the created handler, which may show the window itself: a shown window's modality no longer changes.
    if (modal)
        widget->setWindowModality(Qt::ApplicationModal);
    // Built, the window is told its size as after every change of it: what follows the size is laid out before the
    // created handler runs.
    if (!runHandler(raw, [raw] { raw->raiseEvent("", Event::Resized); }) || !exists(raw))
        return false;
    if (!runHandler(raw, [raw] { raw->raiseEvent("", Event::Created); }) || !exists(raw))
        return false;
    if (modal) {
        widget->show();
        raw->focusFirstControl();
        QEventLoop loop;
        // The entry refers to the local loop, so it has to be erased before this block ends.
        m_modalLoops.emplace_back(raw, [&loop] { loop.quit(); });
        loop.exec();
        std::erase_if(m_modalLoops, [raw](const auto& entry) { return entry.first == raw; });
        // The object may be freed by now; exists only compares the address with the held ones and
        // never dereferences it.
        return exists(raw);
    }
    widget->show();
    raw->focusFirstControl();
    return true;
}

bool WindowManager::exists(const Window* window) const {
    return std::any_of(m_windows.begin(), m_windows.end(),
                       [window](const auto& held) { return held.get() == window && !held->m_destroyed; });
}

int WindowManager::liveWindowCount() const {
    return static_cast<int>(
        std::count_if(m_windows.begin(), m_windows.end(), [](const auto& held) { return !held->m_destroyed; }));
}

void WindowManager::destroy(Window* window) {
    if (!exists(window))
        return;
    // Owned windows go with their owner.
    std::vector<Window*> owned;
    // Collected first, because destroying an owned window can erase it from m_windows in the
    // middle of this iteration.
    for (const auto& held : m_windows)
        if (held->m_owner == window && !held->m_destroyed)
            owned.push_back(held.get());
    for (Window* child : owned)
        destroy(child);

    // From here exists is false, so a repeated destroy returns at once.
    window->m_destroyed = true;
    if (QWidget* widget = WindowAccess::of(*window).widget) {
        widget->setProperty(kDestroyedProperty, true);
        widget->hide();
        widget->setParent(nullptr);
        // A control of this window may be inside its own signal right now: delete once the stack has unwound.
        widget->deleteLater();
    }
    for (const auto& [modalWindow, quit] : m_modalLoops)
        if (modalWindow == window)
            quit();
    // While a handler runs, the object stays; runHandler releases it when the outermost one
    // returns.
    if (window->m_handlerDepth == 0)
        release(window);
    if (m_quitWhenLastGone && liveWindowCount() == 0)
        QCoreApplication::quit();
}

void WindowManager::release(Window* window) {
    const auto held =
        std::find_if(m_windows.begin(), m_windows.end(), [window](const auto& entry) { return entry.get() == window; });
    if (held == m_windows.end())
        return;
    // Taken out before the erase, so the list is already in order when the Window's destructor
    // runs at the end of this function.
    std::unique_ptr<Window> doomed = std::move(*held);
    m_windows.erase(held);
    WindowAccess::of(*doomed).widget.clear(); // already scheduled for deletion
}

void WindowManager::destroyAll() {
    const bool quit = m_quitWhenLastGone;
    m_quitWhenLastGone = false;
    // One pass can remove several windows, owned ones included, so the search starts anew each
    // time.
    while (liveWindowCount() > 0) {
        const auto live =
            std::find_if(m_windows.begin(), m_windows.end(), [](const auto& held) { return !held->m_destroyed; });
        destroy(live->get());
    }
    m_quitWhenLastGone = quit;
}

bool WindowManager::runHandler(Window* window, const std::function<void()>& handler) {
    ++window->m_handlerDepth;
    handler();
    --window->m_handlerDepth;
    // With handlers two deep, a destroy in the inner one leaves the count at 1 and returns true;
    // the outer return brings it to 0 and frees the window. True therefore does not mean that the
    // window still exists.
    if (window->m_destroyed && window->m_handlerDepth == 0) {
        release(window);
        return false;
    }
    return true;
}

bool isBeingDestroyed(const QWidget* topLevel) {
    return topLevel && topLevel->property(kDestroyedProperty).toBool();
}

} // namespace velmora::platform
