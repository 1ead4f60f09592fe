#pragma once

#include "platform/ui/ControlWidget.h"

#include <QTabWidget>

namespace velmora::platform {

// Pages named by the design's items; child controls sit on a page.
class TabControlWidget : public QTabWidget, public ControlWidget {
public:
    explicit TabControlWidget(QWidget* parent);

    QWidget* widget() override { return this; }
    void addPages(std::string_view pageNamesUtf8);
    QWidget* childArea(int page) override;
    // Where the pages show at the tab's present size, worked out as the tab lays its pages out, which it does only
    // while it shows.
    QRect pageArea() const;
    void setBackColor(Color color) override;
};

} // namespace velmora::platform
