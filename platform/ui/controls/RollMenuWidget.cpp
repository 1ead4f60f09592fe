#include "platform/ui/controls/RollMenuWidget.h"

#include "platform/ui/QtColor.h"
#include "platform/ui/QtText.h"

#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora::platform {

RollMenuWidget::RollMenuWidget(QWidget* parent)
    : QWidget(parent) {
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(1, 1, 1, 1);
    m_layout->setSpacing(1);
}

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

void RollMenuWidget::setBackColor(Color color) {
    ControlWidget::setBackColor(color);
}

void RollMenuWidget::setFillColor(Color color) {
    m_fill = color;
    for (const Group& group : m_groups)
        paintPanel(group.panel);
}

void RollMenuWidget::paintPanel(QWidget* panel) const {
    if (m_fill == kNoColor)
        return;
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, toQColor(m_fill));
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
}

int RollMenuWidget::addGroup(const Text& name) {
    const int index = groupCount();
    Group group;
    group.name = name;
    group.header = new QToolButton(this);
    group.header->setText(toQString(name));
    group.header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    group.header->setVisible(!name.empty());
    connect(group.header, &QToolButton::clicked, this, [this, index] { rollOpen(index); });
    group.area = new QScrollArea(this);
    group.area->setFrameShape(QFrame::NoFrame);
    group.area->setWidgetResizable(true);
    group.area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    group.panel = new QWidget;
    group.panelLayout = new QVBoxLayout(group.panel);
    group.panelLayout->setContentsMargins(2, 4, 2, 4);
    group.panelLayout->setSpacing(4);
    group.panelLayout->addStretch(1);
    group.area->setWidget(group.panel);
    paintPanel(group.panel);
    m_layout->addWidget(group.header);
    m_layout->addWidget(group.area, 1);
    m_groups.push_back(group);
    rollOpen(m_open < 0 ? 0 : m_open);
    return index;
}

Text RollMenuWidget::groupName(int group) const {
    return group >= 0 && group < groupCount() ? m_groups[static_cast<std::size_t>(group)].name : Text();
}

void RollMenuWidget::rollOpen(int group) {
    if (group < 0 || group >= groupCount())
        return;
    m_open = group;
    for (int i = 0; i < groupCount(); ++i)
        m_groups[static_cast<std::size_t>(i)].area->setVisible(i == group);
}

void RollMenuWidget::addItem(const Text& caption, int group, int picture, int enabled, int value) {
    if (m_groups.empty())
        addGroup({});
    if (group < 0 || group >= groupCount())
        group = 0;
    const Group& target = m_groups[static_cast<std::size_t>(group)];
    auto* button = new QToolButton(target.panel);
    button->setText(toQString(caption));
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (picture != 0) {
        button->setIcon(style()->standardIcon(QStyle::SP_DesktopIcon));
        button->setIconSize(QSize(32, 32));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
    button->setEnabled(enabled != 0);
    connect(button, &QToolButton::clicked, this, [this, button] { clickItem(itemIndexOf(button)); });
    target.panelLayout->insertWidget(target.panelLayout->count() - 1, button);
    m_items.push_back({caption, group, value, button});
}

void RollMenuWidget::removeItems(int group) {
    std::vector<Item> kept;
    for (Item& item : m_items) {
        if (group == -1 || item.group == group) {
            // The item's own click may be on the stack right now.
            item.button->hide();
            item.button->deleteLater();
        } else {
            kept.push_back(item);
        }
    }
    m_items = std::move(kept);
    m_clicked = -1;
}

Text RollMenuWidget::itemCaption(int index) const {
    return index >= 0 && index < itemCount() ? m_items[static_cast<std::size_t>(index)].caption : Text();
}

int RollMenuWidget::itemValue(int index) const {
    return index >= 0 && index < itemCount() ? m_items[static_cast<std::size_t>(index)].value : 0;
}

int RollMenuWidget::itemGroup(int index) const {
    return index >= 0 && index < itemCount() ? m_items[static_cast<std::size_t>(index)].group : -1;
}

QWidget* RollMenuWidget::itemWidget(int index) const {
    return index >= 0 && index < itemCount() ? m_items[static_cast<std::size_t>(index)].button : nullptr;
}

int RollMenuWidget::itemIndexOf(const QToolButton* button) const {
    const auto found =
        std::find_if(m_items.begin(), m_items.end(), [button](const Item& item) { return item.button == button; });
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

void RollMenuWidget::clickItem(int index) {
    if (index < 0 || index >= itemCount())
        return;
    m_clicked = index;
    raiseEvent(Event::ItemClicked, {index, m_items[static_cast<std::size_t>(index)].group});
}

} // namespace velmora::platform
