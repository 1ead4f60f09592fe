/*
 * Builds a list from its design and forwards row queries to the widget. Without a ListViewWidget
 * the list counts as empty, with no selection.
 */
#include "platform/ui/controls/ListView.h"

#include "platform/ui/controls/ListViewWidget.h"

namespace velmora::platform {

ControlWidget* ListView::create(const ControlDesign& design, ControlParent& parent) {
    auto* list = new ListViewWidget(parent.widget);
    list->setColumns(design.items);
    // Splitting an empty string still yields one empty line, which addRows would turn into a blank
    // row.
    if (!design.rows.empty())
        list->addRows(design.rows);
    return list;
}

ListView::ListView(const Control& control)
    : Control(ofKind<ListViewWidget>(control)) {}

int ListView::rowCount() const {
    const ListViewWidget* list = widgetAs<ListViewWidget>();
    return list ? list->rowCount() : 0;
}

Text ListView::cellText(int row, int column) const {
    const ListViewWidget* list = widgetAs<ListViewWidget>();
    return list ? list->cellText(row, column) : Text();
}

int ListView::selection() const {
    const ListViewWidget* list = widgetAs<ListViewWidget>();
    return list ? list->selection() : -1;
}

// A row outside the list leaves nothing selected.
void ListView::setSelection(int row) {
    if (ListViewWidget* list = widgetAs<ListViewWidget>())
        list->selectRow(row);
}

} // namespace velmora::platform
