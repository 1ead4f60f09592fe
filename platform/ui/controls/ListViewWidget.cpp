/*
 * Fills a flat, single-selection tree with columns and rows split from delimited text, and reports
 * selection changes with the row number.
 */
#include "platform/ui/controls/ListViewWidget.h"

#include "platform/ui/QtText.h"

#include <QHeaderView>

namespace velmora::platform {

ListViewWidget::ListViewWidget(QWidget* parent)
    : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAllColumnsShowFocus(true);
    header()->setStretchLastSection(false);
    connect(this, &QTreeWidget::itemSelectionChanged, this,
            [this] { raiseEvent(Event::SelectionChanged, {selection()}); });
}

void ListViewWidget::setColumns(std::string_view columnsUtf8) {
    const QStringList columns = utf8ToQString(columnsUtf8).split(QLatin1Char('\n'));
    QStringList captions;
    for (const QString& column : columns)
        captions << column.section(QLatin1Char('|'), 0, 0);
    setHeaderLabels(captions);
    // "Name|120" gives the caption "Name" and the width 120; a missing or unreadable width becomes
    // 0.
    for (int i = 0; i < columns.size(); ++i)
        setColumnWidth(i, columns[i].section(QLatin1Char('|'), 1, 1).toInt());
}

// Appends to the rows already there; a trailing line break adds a blank row.
void ListViewWidget::addRows(std::string_view rowsUtf8) {
    for (const QString& row : utf8ToQString(rowsUtf8).split(QLatin1Char('\n')))
        addTopLevelItem(new QTreeWidgetItem(row.split(QLatin1Char('|'))));
}

Text ListViewWidget::cellText(int row, int column) const {
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? fromQString(item->text(column)) : Text();
}

int ListViewWidget::selection() const {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.first());
}

void ListViewWidget::selectRow(int row) {
    // Clearing first lets a row outside the list mean no selection. Going from row 1 to row 3
    // raises SelectionChanged twice, with -1 and then 3.
    clearSelection();
    if (QTreeWidgetItem* item = topLevelItem(row))
        item->setSelected(true);
}

} // namespace velmora::platform
