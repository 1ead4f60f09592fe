#pragma once

#include "platform/ui/ControlWidget.h"

#include <QToolBar>

#include <vector>

class QAction;

namespace velmora::platform {

class EdgeDock;

// The toolbar: along the top of its parent, a row of icon buttons with tool-tips and separators. Positions count
// from 0, separators included; a click raises Clicked with a = the button's position. The design's items give one
// position per line: "-" for a separator, "tool-tip|icon file" for a button (the icon from the built-in art), or
// "tool-tip|icon file|caption" for a button that shows its caption beside its icon.
class ToolBarWidget : public QToolBar, public ControlWidget {
public:
    explicit ToolBarWidget(QWidget* parent);

    QWidget* widget() override { return this; }
    void setButtons(std::string_view buttonsUtf8);
    int positionCount() const { return static_cast<int>(m_positions.size()); }
    // The tool-tip of the button at `position`; empty for a separator.
    Text buttonTip(int position) const;
    QAction* buttonAction(int position) const;
    void clickButton(int position);

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Position {
        Text tip;
        QAction* action = nullptr; // nullptr for a separator
    };
    std::vector<Position> m_positions;
    EdgeDock* m_dock = nullptr;
};

} // namespace velmora::platform
