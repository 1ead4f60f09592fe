#pragma once

#include "platform/ui/ControlWidget.h"

#include <QTabWidget>

namespace velmora::platform {

// Pages named by the design's items; child controls sit on a page.
class TabControl : public QTabWidget, public ControlWidget {
public:
    explicit TabControl(QWidget* parent);

    QWidget* widget() override { return this; }
    void addPages(std::string_view pageNamesUtf8);
    int selection() const override { return currentIndex(); }
    void setSelection(int page) override { setCurrentIndex(page); }
    QWidget* childArea(int page) override;
    void setBackColor(Color color) override;
};

} // namespace velmora::platform
