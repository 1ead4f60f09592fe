/*
 * Lays out, draws and drives a menu of header bars with one group's items listed between them.
 * Items live in one vector in the order they were added, while each group keeps their indices and
 * precomputed tops, so that painting and hit tests find an item by binary search. Changes to
 * groups, size or font mark the layout stale; layout() works it out again at the next use, and
 * syncScrollBar brings the scroll bar in line with it. Mouse and keys both end in clickItem, which
 * records the item and raises ItemClicked.
 */
#include "platform/ui/controls/RollMenuWidget.h"

#include "platform/ui/QtColor.h"
#include "platform/ui/QtText.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionToolButton>

#include <algorithm>

namespace velmora::platform {
namespace {

// The frame around everything, the gap between bars, the margins of the item list and the gap between items.
constexpr int kFrame = 1;
constexpr int kBarGap = 1;
constexpr int kListSide = 2;
constexpr int kListEnd = 4;
constexpr int kItemGap = 4;
constexpr QSize kIconSize(32, 32);
// The longest that added items wait for the scroll bar, counted from the first of a burst.
constexpr int kScrollBarSyncMs = 50;

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

} // namespace

RollMenuWidget::RollMenuWidget(QWidget* parent)
    : QWidget(parent)
    , m_scrollBar(new QScrollBar(Qt::Vertical, this)) {
    // Hovering needs move events while no button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    m_scrollBar->hide();
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this] { update(); });
    m_scrollBarSync.setSingleShot(true);
    m_scrollBarSync.setInterval(kScrollBarSyncMs);
    connect(&m_scrollBarSync, &QTimer::timeout, this, [this] { syncScrollBar(); });
    // Must come before the first item, whose height goes into its group's tops.
    measure();
}

// "[Tools]", "Open", "Save" on three lines make one group with two enabled picture items of value
// 0. An item line before any "[name]" passes group -1, and addItem then makes an unnamed group for
// it.
void RollMenuWidget::setDesignItems(std::string_view itemsUtf8) {
    if (itemsUtf8.empty())
        return;
    for (const QString& line : utf8ToQString(itemsUtf8).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            addGroup(fromQString(line.mid(1, line.size() - 2)));
        else if (!line.isEmpty())
            addItem(fromQString(line), groupCount() - 1, 1, 1, 0);
    }
}

void RollMenuWidget::setFillColor(Color color) {
    m_fill = color;
    update();
}

void RollMenuWidget::measure() {
    // The sizes a tool button of the style takes: a bar with a line of text, an item with its picture above it.
    QStyleOptionToolButton option;
    option.initFrom(this);
    // One character is enough, as only the heights of the results are kept.
    const QSize line = fontMetrics().size(Qt::TextShowMnemonic, QStringLiteral("国"));
    option.toolButtonStyle = Qt::ToolButtonTextOnly;
    m_headerHeight = style()->sizeFromContents(QStyle::CT_ToolButton, &option, line, this).height();
    option.toolButtonStyle = Qt::ToolButtonTextUnderIcon;
    option.iconSize = kIconSize;
    const QSize underIcon(std::max(kIconSize.width(), line.width()), kIconSize.height() + 4 + line.height());
    m_pictureItemHeight = style()->sizeFromContents(QStyle::CT_ToolButton, &option, underIcon, this).height();
    m_icon = style()->standardIcon(QStyle::SP_DesktopIcon);
}

int RollMenuWidget::itemHeight(const Item& item) const {
    // An item without its picture is a line of text, as tall as a bar.
    return item.picture ? m_pictureItemHeight : m_headerHeight;
}

// Relies on the indices in a group being in ascending order, as appendToGroup leaves them. An
// index the group lacks gives the place where it would stand, possibly one past the end.
int RollMenuWidget::positionInGroup(const Group& group, int index) {
    return static_cast<int>(std::lower_bound(group.items.begin(), group.items.end(), index) - group.items.begin());
}

QRect RollMenuWidget::itemRectAt(const QRect& viewport, int top, const Item& item) const {
    return {viewport.left() + kListSide, viewport.top() + top, viewport.width() - 2 * kListSide, itemHeight(item)};
}

int RollMenuWidget::addGroup(const Text& name) {
    const int index = groupCount();
    m_groups.push_back(Group{name, {}, {}, 0});
    // Rolls the open group open again, or the first if none is, which also resets the scroll
    // position and the current item.
    rollOpen(m_open < 0 ? 0 : m_open);
    return index;
}

Text RollMenuWidget::groupName(int group) const {
    return group >= 0 && group < groupCount() ? m_groups[at(group)].name : Text();
}

// A group without a name or without items takes no bar and no room.
bool RollMenuWidget::headerShown(int group) const {
    const Group& shown = m_groups[at(group)];
    return !shown.name.empty() && !shown.items.empty();
}

void RollMenuWidget::rollOpen(int group) {
    if (group < 0 || group >= groupCount())
        return;
    m_open = group;
    m_current = -1;
    // Done before the sync, so that the new group starts at its top even if its range would allow
    // the old offset.
    m_scrollBar->setValue(0);
    invalidateLayout();
    syncScrollBar();
}

// Must be called in ascending index order. Height is at once the next item's top and the full
// length with its end margin: for items 50 high the tops are 4 and 58, and the height after both
// is 112.
void RollMenuWidget::appendToGroup(int index) {
    Group& group = m_groups[at(m_items[at(index)].group)];
    const int top = group.items.empty() ? kListEnd : group.height;
    group.items.push_back(index);
    group.tops.push_back(top);
    group.height = top + itemHeight(m_items[at(index)]) + kItemGap;
}

// Needed whenever item indices or item heights change, since groups store both indices and tops.
void RollMenuWidget::rebuildGroups() {
    for (Group& group : m_groups) {
        group.items.clear();
        group.tops.clear();
        group.height = 0;
    }
    for (int i = 0; i < itemCount(); ++i)
        appendToGroup(i);
}

void RollMenuWidget::addItem(const Text& caption, int group, int picture, int enabled, int value) {
    if (m_groups.empty())
        addGroup({});
    if (group < 0 || group >= groupCount())
        group = 0;
    const int index = itemCount();
    m_items.push_back(Item{caption, group, value, picture != 0, enabled != 0});
    appendToGroup(index);
    // Applies to closed groups too, because a named group gets its bar with its first item.
    if (m_groups[at(group)].items.size() == 1 && headerShown(group)) {
        // Its header comes into sight: every bar moves.
        invalidateLayout();
        syncScrollBar();
        return;
    }
    // In a closed group a further item changes nothing on screen.
    if (group != m_open)
        return;
    // The list's extent stays, but the longer content may now need scrolling.
    m_layoutValid = false;
    // Only an item that lands in sight is drawn now; the scroll bar catches up with a burst of items once.
    const QRect viewport = listViewport();
    if (m_groups[at(group)].tops.back() - scrollOffset() < viewport.height())
        update(viewport);
    // A running timer is not restarted, so a long burst cannot keep putting the sync off.
    if (!m_scrollBarSync.isActive())
        m_scrollBarSync.start();
}

void RollMenuWidget::removeItems(int group) {
    if (group == -1)
        m_items.clear();
    else
        std::erase_if(m_items, [group](const Item& item) { return item.group == group; });
    // Erasing shifts the indices: with three items of group 0 gone, item 3 becomes item 0. Every
    // stored index is therefore rebuilt here or dropped below.
    rebuildGroups();
    m_clicked = -1;
    m_current = -1;
    m_hover = {};
    m_pressed = {};
    invalidateLayout();
    syncScrollBar();
}

Text RollMenuWidget::itemCaption(int index) const {
    return index >= 0 && index < itemCount() ? m_items[at(index)].caption : Text();
}

int RollMenuWidget::itemValue(int index) const {
    return index >= 0 && index < itemCount() ? m_items[at(index)].value : 0;
}

int RollMenuWidget::itemGroup(int index) const {
    return index >= 0 && index < itemCount() ? m_items[at(index)].group : -1;
}

void RollMenuWidget::clickItem(int index) {
    if (index < 0 || index >= itemCount())
        return;
    // Set before the event, so that a handler asking for clickedItem gets this item.
    m_clicked = index;
    // The handler may refill the menu, or close its window: nothing of this menu is touched after it.
    raiseEvent(Event::ItemClicked, {index, m_items[at(index)].group});
}

void RollMenuWidget::invalidateLayout() {
    m_layoutValid = false;
    update();
}

// Stacks the bars up to the open group from the top and the later ones from the bottom; the list
// takes what is left. With height 200, bars 20 high and group 1 of 3 open, the bars start at 1, 22
// and 179, and the list covers 135 pixels from 43.
const RollMenuWidget::Layout& RollMenuWidget::layout() {
    if (m_layoutValid)
        return m_layout;
    // Groups without a bar keep an empty rectangle, which paintEvent skips and no point can hit.
    m_layout.headers.assign(m_groups.size(), QRect());
    const int barWidth = width() - 2 * kFrame;
    int top = kFrame;
    for (int group = 0; group <= m_open; ++group) {
        if (headerShown(group)) {
            m_layout.headers[at(group)] = QRect(kFrame, top, barWidth, m_headerHeight);
            top += m_headerHeight + kBarGap;
        }
    }
    int bottom = height() - kFrame;
    for (int group = groupCount() - 1; group > m_open; --group) {
        if (headerShown(group)) {
            bottom -= m_headerHeight;
            m_layout.headers[at(group)] = QRect(kFrame, bottom, barWidth, m_headerHeight);
            bottom -= kBarGap;
        }
    }
    // In a widget too low for its bars the list shrinks to nothing instead of getting a negative
    // height.
    m_layout.list = QRect(kFrame, top, barWidth, std::max(0, bottom - top));
    m_layout.scrolls = m_open >= 0 && m_groups[at(m_open)].height > m_layout.list.height();
    m_layoutValid = true;
    return m_layout;
}

// Runs a waiting sync at once, so that callers measure against the current scroll range and
// viewport.
void RollMenuWidget::flushScrollBar() {
    if (m_scrollBarSync.isActive())
        syncScrollBar();
}

void RollMenuWidget::syncScrollBar() {
    m_scrollBarSync.stop();
    const Layout& current = layout();
    // isHidden tells whether the bar itself was hidden; isVisible would also be false while the
    // menu is not yet on screen.
    const bool wasShown = !m_scrollBar->isHidden();
    if (!current.scrolls) {
        m_scrollBar->setRange(0, 0);
        m_scrollBar->hide();
    } else {
        const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        // QRect::right() is the last column inside, hence the + 1 to end flush with the list.
        m_scrollBar->setGeometry(current.list.right() - extent + 1, current.list.top(), extent, current.list.height());
        // Content 300 high in a list of 135 scrolls from 0 to 165.
        m_scrollBar->setRange(0, m_groups[at(m_open)].height - current.list.height());
        m_scrollBar->setPageStep(current.list.height());
        m_scrollBar->setSingleStep(std::max(1, m_pictureItemHeight / 2));
        m_scrollBar->show();
    }
    // The bar takes width from the items, so they must be drawn again when it comes or goes.
    if (wasShown != !m_scrollBar->isHidden())
        update();
}

int RollMenuWidget::scrollOffset() const {
    return m_scrollBar->isHidden() ? 0 : m_scrollBar->value();
}

QRect RollMenuWidget::listViewport() {
    QRect list = layout().list;
    if (!m_scrollBar->isHidden())
        list.setRight(m_scrollBar->geometry().left() - 1);
    return list;
}

// The part of the item in sight, empty when its group is closed or it is scrolled away.
QRect RollMenuWidget::itemRect(int index) {
    flushScrollBar();
    // An index outside the menu has group -1, which equals m_open while no group is open; the
    // second test catches that.
    if (itemGroup(index) != m_open || m_open < 0)
        return {};
    const Group& group = m_groups[at(m_open)];
    const QRect viewport = listViewport();
    const int top = group.tops[at(positionInGroup(group, index))] - scrollOffset();
    return itemRectAt(viewport, top, m_items[at(index)]).intersected(viewport);
}

QRect RollMenuWidget::headerRect(int group) {
    if (group < 0 || group >= groupCount())
        return {};
    return layout().headers[at(group)];
}

// Scrolls no further than needed, keeping the end margin in view. In a list 135 high, an item from
// 166 to 216 needs the offset 216 + 4 - 135 = 85.
void RollMenuWidget::showItem(int index) {
    const int group = itemGroup(index);
    if (group < 0)
        return;
    // Both branches leave the scroll bar up to date, without which setValue could be cut to an old
    // range.
    if (group != m_open)
        rollOpen(group);
    else
        flushScrollBar();
    const Group& items = m_groups[at(group)];
    const int top = items.tops[at(positionInGroup(items, index))];
    const int bottom = top + itemHeight(m_items[at(index)]);
    const int visible = listViewport().height();
    if (top - kListEnd < scrollOffset())
        m_scrollBar->setValue(top - kListEnd);
    else if (bottom + kListEnd > scrollOffset() + visible)
        m_scrollBar->setValue(bottom + kListEnd - visible);
}

RollMenuWidget::Spot RollMenuWidget::spotAt(const QPoint& point) {
    flushScrollBar();
    const Layout& current = layout();
    for (int group = 0; group < groupCount(); ++group)
        if (current.headers[at(group)].contains(point))
            return {-1, group};
    const QRect viewport = listViewport();
    if (m_open < 0 || !viewport.contains(point) || point.x() < viewport.left() + kListSide ||
        point.x() > viewport.right() - kListSide)
        return {};
    const Group& group = m_groups[at(m_open)];
    const int y = point.y() - viewport.top() + scrollOffset();
    // The item before the first top beyond y is the one that can hold the point. With tops 4 and
    // 58 and items 50 high, y = 56 finds the first item, which ends at 54, so the point lies in
    // the gap and hits nothing.
    const auto after = std::upper_bound(group.tops.begin(), group.tops.end(), y);
    if (after == group.tops.begin())
        return {};
    const int position = static_cast<int>(after - group.tops.begin()) - 1;
    const int index = group.items[at(position)];
    if (y >= group.tops[at(position)] + itemHeight(m_items[at(index)]))
        return {};
    return {index, -1};
}

QStyleOptionToolButton RollMenuWidget::buttonOption(const QRect& rect, const QString& caption) const {
    QStyleOptionToolButton option;
    option.initFrom(this);
    option.rect = rect;
    option.subControls = QStyle::SC_ToolButton;
    option.features = QStyleOptionToolButton::None;
    option.toolButtonStyle = Qt::ToolButtonTextOnly;
    // A style would otherwise take an ampersand as the mark of a shortcut letter.
    option.text = withLiteralAmpersands(caption);
    // initFrom copies these from the whole menu, which would make every button look focused or
    // hovered.
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    return option;
}

QStyleOptionToolButton RollMenuWidget::itemOption(const Item& item, int index, const QRect& rect) const {
    QStyleOptionToolButton option =
        buttonOption(rect, fontMetrics().elidedText(toQString(item.caption), Qt::ElideRight, rect.width() - 6));
    if (item.picture) {
        option.icon = m_icon;
        option.iconSize = kIconSize;
        option.toolButtonStyle = Qt::ToolButtonTextUnderIcon;
    }
    option.state |= QStyle::State_AutoRaise;
    if (!item.enabled)
        option.state &= ~QStyle::State_Enabled;
    const bool hovered = item.enabled && isEnabled() && m_hover.item == index;
    if (hovered)
        option.state |= QStyle::State_MouseOver | QStyle::State_Raised;
    // A pressed item looks sunken only while the pointer is over it, matching the release, which
    // counts only there.
    if (hovered && m_pressed.item == index) {
        option.state |= QStyle::State_Sunken;
        option.activeSubControls = QStyle::SC_ToolButton;
    }
    if (index == m_current && hasFocus())
        option.state |= QStyle::State_HasFocus;
    return option;
}

void RollMenuWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Layout& current = layout();
    painter.fillRect(current.list, m_fill != kNoColor ? QBrush(toQColor(m_fill)) : palette().window());

    for (int group = 0; group < groupCount(); ++group) {
        const QRect& rect = current.headers[at(group)];
        if (rect.isEmpty())
            continue;
        QStyleOptionToolButton option = buttonOption(rect, toQString(m_groups[at(group)].name));
        if (m_hover.group == group)
            option.state |= QStyle::State_MouseOver;
        option.state |=
            m_hover.group == group && m_pressed.group == group ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
    }

    if (m_open < 0)
        return;
    const QRect viewport = listViewport();
    painter.setClipRect(viewport);
    const Group& group = m_groups[at(m_open)];
    const int offset = scrollOffset();
    // Only the items in sight are drawn: from the last one that starts above the viewport's top.
    const auto first = std::upper_bound(group.tops.begin(), group.tops.end(), offset);
    // Steps back one item, which may still reach into view: at offset 60 with tops 4, 58 and 112,
    // drawing starts with the item at 58, two pixels above the edge.
    for (auto position = first == group.tops.begin() ? first : first - 1; position != group.tops.end(); ++position) {
        const int top = *position - offset;
        if (top >= viewport.height())
            break;
        const int index = group.items[at(static_cast<int>(position - group.tops.begin()))];
        const Item& item = m_items[at(index)];
        const QStyleOptionToolButton option = itemOption(item, index, itemRectAt(viewport, top, item));
        style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
    }
}

void RollMenuWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    invalidateLayout();
    syncScrollBar();
}

void RollMenuWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    flushScrollBar();
}

void RollMenuWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // The order matters: the tops are built from the measured heights, and the layout compares
        // the group's height with the list's.
        measure();
        rebuildGroups();
        invalidateLayout();
        syncScrollBar();
    }
}

void RollMenuWidget::setHover(const Spot& spot) {
    if (spot == m_hover)
        return;
    m_hover = spot;
    update();
}

void RollMenuWidget::mouseMoveEvent(QMouseEvent* event) {
    setHover(spotAt(event->position().toPoint()));
}

void RollMenuWidget::leaveEvent(QEvent*) {
    setHover({});
}

void RollMenuWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const Spot spot = spotAt(event->position().toPoint());
    // Set here as well, since a press can arrive without a move before it.
    m_hover = spot;
    // A disabled item is not recorded as pressed, so its release does nothing.
    m_pressed = spot.item >= 0 && !m_items[at(spot.item)].enabled ? Spot{} : spot;
    update();
}

void RollMenuWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const Spot pressed = m_pressed;
    // Cleared before any action, because the click's handler may close the window.
    m_pressed = {};
    update();
    // The release must hit the same bar or item as the press; sliding off cancels it.
    if (pressed == Spot{} || spotAt(event->position().toPoint()) != pressed)
        return;
    if (pressed.group >= 0) {
        rollOpen(pressed.group);
        return;
    }
    m_current = pressed.item;
    clickItem(pressed.item);
}

void RollMenuWidget::wheelEvent(QWheelEvent* event) {
    if (m_scrollBar->isHidden()) {
        QWidget::wheelEvent(event);
        return;
    }
    // The scroll bar turns the wheel into steps of its own, and its valueChanged repaints the
    // list.
    QCoreApplication::sendEvent(m_scrollBar, event);
}

// The item must belong to the open group: for another, showItem would roll that group open and
// reset m_current to -1.
void RollMenuWidget::setCurrent(int item) {
    m_current = item;
    showItem(item);
    update();
}

void RollMenuWidget::keyPressEvent(QKeyEvent* event) {
    if (m_open < 0 || m_groups[at(m_open)].items.empty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    const Group& group = m_groups[at(m_open)];
    const std::vector<int>& items = group.items;
    const int last = static_cast<int>(items.size()) - 1;
    const int found = positionInGroup(group, m_current);
    // -1 when the open group holds no current item. Down then goes to position 0, and so does Up,
    // as max(0, -2) is 0.
    const int position = found <= last && items[at(found)] == m_current ? found : -1;
    // Counts by the taller picture items: a list 135 high with items of 50 and gaps of 4 moves 2
    // at a time, and never less than 1.
    const int perPage = std::max(1, listViewport().height() / std::max(1, m_pictureItemHeight + kItemGap));
    switch (event->key()) {
    case Qt::Key_Down:
        setCurrent(items[at(std::min(last, position + 1))]);
        break;
    case Qt::Key_Up:
        setCurrent(items[at(std::max(0, position - 1))]);
        break;
    case Qt::Key_PageDown:
        setCurrent(items[at(std::min(last, position + perPage))]);
        break;
    case Qt::Key_PageUp:
        setCurrent(items[at(std::max(0, position - perPage))]);
        break;
    case Qt::Key_Home:
        setCurrent(items.front());
        break;
    case Qt::Key_End:
        setCurrent(items.back());
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The position test also keeps m_current from being used as an index while it is -1.
        if (position >= 0 && m_items[at(m_current)].enabled)
            clickItem(m_current);
        break;
    default:
        QWidget::keyPressEvent(event);
        break;
    }
}

} // namespace velmora::platform
