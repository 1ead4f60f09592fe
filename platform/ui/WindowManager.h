#pragma once

#include "platform/ui/Window.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace velmora::platform {

// Which windows are loaded. A window lives from loadWindow to destroyWindow; a handler that is still running on a
// destroyed window keeps its object alive until it returns, and finds windowExists false.
class WindowManager {
public:
    static WindowManager& instance();

    // Creates the window (from `args`, when its class takes any), binds it to its owner, tells it its size, runs its
    // created handler to the end, shows it and gives the keyboard to its first control. A modal load returns when the
    // window is gone. Returns nullptr when the window did not survive its creation.
    template <class W, class... Args> W* load(Window* owner = nullptr, bool modal = false, Args&&... args) {
        auto window = std::make_unique<W>(std::forward<Args>(args)...);
        W* raw = window.get();
        return adopt(std::move(window), owner, modal) ? raw : nullptr;
    }
    template <class W> W* find() const {
        for (const auto& window : m_windows)
            if (!window->m_destroyed)
                if (auto* match = dynamic_cast<W*>(window.get()))
                    return match;
        return nullptr;
    }

    void destroy(Window* window);
    bool exists(const Window* window) const;
    int liveWindowCount() const;
    // Destroys every window; the loop-end quit stays off while it runs (tests).
    void destroyAll();
    // The message loop ends when the last window is gone; tests turn that off.
    void setQuitWhenLastWindowGone(bool quit) { m_quitWhenLastGone = quit; }

    // Runs a handler of `window`; false when the window's object was released during it.
    bool runHandler(Window* window, const std::function<void()>& handler);

private:
    bool adopt(std::unique_ptr<Window> window, Window* owner, bool modal);
    void release(Window* window);

    std::vector<std::unique_ptr<Window>> m_windows;
    // The running modal loops, innermost last, each with the way to end it.
    std::vector<std::pair<Window*, std::function<void()>>> m_modalLoops;
    bool m_quitWhenLastGone = true;
};

template <class W, class... Args> W* loadWindow(Window* owner = nullptr, bool modal = false, Args&&... args) {
    return WindowManager::instance().load<W>(owner, modal, std::forward<Args>(args)...);
}
template <class W> W* findWindow() {
    return WindowManager::instance().find<W>();
}
template <class W> bool windowExists() {
    return findWindow<W>() != nullptr;
}
inline bool windowExists(const Window* window) {
    return WindowManager::instance().exists(window);
}
inline bool windowExists(const Control& control) {
    return control.exists();
}
inline void destroyWindow(Window* window) {
    WindowManager::instance().destroy(window);
}

} // namespace velmora::platform
