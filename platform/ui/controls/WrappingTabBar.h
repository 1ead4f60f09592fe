#pragma once

#include <QTabBar>

#include <vector>

namespace velmora::platform {

// The header strip of the advanced tab: every page's name shows whole and every page is one click away. The names
// take as few rows as the width allows, balanced, and each row spreads over the whole width.
class WrappingTabBar : public QTabBar {
public:
    explicit WrappingTabBar(QWidget* parent);

    // Where the header of `page` is drawn; empty outside the pages.
    QRect headerRect(int page) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The headers laid out across `width`.
    std::vector<QRect> layoutHeaders(int width) const;
    // The width the strip has: its tab widget's.
    int stripWidth() const;
    int rowHeight() const;
};

} // namespace velmora::platform
