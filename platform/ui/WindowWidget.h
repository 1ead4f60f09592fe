#pragma once

#include <QWidget>

namespace velmora::platform {

class Window;

// The top-level Qt widget of a Window: turns the window system's events into the window's events.
class WindowWidget : public QWidget {
public:
    WindowWidget(Window& window, QWidget* parent);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Window& m_window;
};

} // namespace velmora::platform
