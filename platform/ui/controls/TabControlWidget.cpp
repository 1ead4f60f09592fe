/*
 * Makes one plain widget per page name and hands it out as the parent for the child controls of
 * that page. Clicks on the tab bar become SelectionChanged events, while a page switched by the
 * program raises none.
 */
#include "platform/ui/controls/TabControlWidget.h"

#include "platform/ui/QtColor.h"
#include "platform/ui/QtText.h"

#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace velmora::platform {

TabControlWidget::TabControlWidget(QWidget* parent)
    : QTabWidget(parent) {
    connect(this, &QTabWidget::tabBarClicked, this, [this](int page) { raiseEvent(Event::SelectionChanged, {page}); });
}

void TabControlWidget::addPages(std::string_view pageNamesUtf8) {
    const QStringList names = utf8ToQString(pageNamesUtf8).split(QLatin1Char('\n'));
    // An empty name still makes a page: "\n" gives two nameless pages and no strip, "A\n" two
    // pages with the strip shown.
    for (const QString& name : names)
        addTab(new QWidget(this), name);
    // Pages without names are switched by the program alone: no header strip.
    tabBar()->setVisible(!names.join(QString()).isEmpty());
}

QWidget* TabControlWidget::childArea(int page) {
    // Qualified because this class's own widget() hides Qt's widget(int). A number without a page
    // gives the tab control itself.
    QWidget* area = QTabWidget::widget(page);
    return area ? area : this;
}

QRect TabControlWidget::pageArea() const {
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this);
}

void TabControlWidget::setBackColor(Color color) {
    ControlWidget::setBackColor(color);
    // Pages are widgets of their own, so each one present is filled too.
    for (int page = 0; page < count(); ++page)
        fillBackground(*QTabWidget::widget(page), toQColor(color));
}

} // namespace velmora::platform
