/*
 * Turns the design's lines into Qt actions and separators, and records one entry per line in
 * m_positions, so a position is an index into that vector. A triggered action and clickButton
 * raise the same Clicked event with that index. Moves and resizes apply the EdgeDock again after
 * Qt's own handling.
 */
#include "platform/ui/controls/ToolBarWidget.h"

#include "platform/files/Resources.h"
#include "platform/ui/PictureBytes.h"
#include "platform/ui/QtText.h"
#include "platform/ui/controls/EdgeDock.h"

#include <QAction>
#include <QPixmap>

namespace velmora::platform {

ToolBarWidget::ToolBarWidget(QWidget* parent)
    : QToolBar(parent) {
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(16, 16));
    m_dock = new EdgeDock(this, EdgeDock::Edge::Top);
}

void ToolBarWidget::setButtons(std::string_view buttonsUtf8) {
    for (const QString& line : utf8ToQString(buttonsUtf8).split(QLatin1Char('\n'))) {
        // Taken before the entry is pushed, so it equals the index that entry gets; the click
        // handler below captures it by value.
        const int position = positionCount();
        if (line == QLatin1String("-")) {
            addSeparator();
            // A separator takes an entry too, or later buttons would get wrong numbers: of
            // "Open|a", "-" and "Save|b", Save is 2.
            m_positions.push_back({});
            continue;
        }
        const QString tip = line.section(QLatin1Char('|'), 0, 0);
        const Bytes iconBytes = resourceBytes(line.section(QLatin1Char('|'), 1, 1).toStdString());
        const QString caption = line.section(QLatin1Char('|'), 2, 2);
        const QPixmap icon = picturePixmap(iconBytes);
        // Icons show at their own size: the bar takes the largest.
        setIconSize(iconSize().expandedTo(icon.size()));
        if (!caption.isEmpty())
            setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        QAction* action = addAction(QIcon(icon), caption);
        action->setToolTip(tip);
        connect(action, &QAction::triggered, this, [this, position] { raiseEvent(Event::Clicked, {position}); });
        m_positions.push_back({fromQString(tip), action});
    }
}

Text ToolBarWidget::buttonTip(int position) const {
    return position >= 0 && position < positionCount() ? m_positions[static_cast<std::size_t>(position)].tip : Text();
}

// nullptr for a separator as well as outside the bar.
QAction* ToolBarWidget::buttonAction(int position) const {
    return position >= 0 && position < positionCount() ? m_positions[static_cast<std::size_t>(position)].action
                                                       : nullptr;
}

void ToolBarWidget::clickButton(int position) {
    if (position >= 0 && position < positionCount())
        raiseEvent(Event::Clicked, {position});
}

void ToolBarWidget::moveEvent(QMoveEvent* event) {
    QToolBar::moveEvent(event);
    m_dock->apply();
}

void ToolBarWidget::resizeEvent(QResizeEvent* event) {
    QToolBar::resizeEvent(event);
    m_dock->apply();
}

} // namespace velmora::platform
