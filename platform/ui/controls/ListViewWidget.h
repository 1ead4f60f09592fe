#pragma once

#include "platform/ui/ControlWidget.h"

#include <QTreeWidget>

namespace velmora::platform {

// The list view in report style: columns "caption|width" and rows of cells separated by "|".
class ListViewWidget : public QTreeWidget, public ControlWidget {
public:
    explicit ListViewWidget(QWidget* parent);

    QWidget* widget() override { return this; }
    void setColumns(std::string_view columnsUtf8);
    void addRows(std::string_view rowsUtf8);
    int rowCount() const { return topLevelItemCount(); }
    Text cellText(int row, int column) const;
    // The selected row, 0-based; -1 for none.
    int selection() const;
    void selectRow(int row);
};

} // namespace velmora::platform
