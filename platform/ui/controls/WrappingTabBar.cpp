/*
 * Lays out, paints and hit-tests a tab strip whose headers wrap onto several rows. layoutHeaders
 * is the common source: it measures the tab texts, has splitIntoRows choose the row breaks and
 * returns one rectangle per page, in page order. Painting, clicks and headerRect call it with the
 * bar's actual width, while sizeHint calls it with the parent's width to find the height. Nothing
 * is cached, so each call sees the current texts, font and width.
 */
#include "platform/ui/controls/WrappingTabBar.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace velmora::platform {
namespace {

constexpr int kTextPadding = 5; // each side of a name
constexpr int kRowPadding = 4;  // above and below a name

// How many headers each row takes when the rows are filled in order, none wider than `limit` unless one header
// alone is.
std::vector<int> fillRows(const std::vector<int>& widths, int limit) {
    // Widths 60, 50, 40, 30 with limit 100 give {1, 2, 1}: 60 + 50 passes the limit, 50 + 40 fits,
    // and 30 more does not.
    std::vector<int> perRow;
    int used = 0;
    for (const int width : widths) {
        // The empty test opens the first row without comparing, so a first header wider than the
        // limit leaves no empty row before it.
        if (perRow.empty() || used + width > limit) {
            perRow.push_back(0);
            used = 0;
        }
        ++perRow.back();
        used += width;
    }
    return perRow;
}

// The fewest rows that `width` allows, as even as they can be: the narrowest limit that needs no more rows.
std::vector<int> splitIntoRows(const std::vector<int>& widths, int width) {
    // Filling greedily at the full width gives the row count that the narrower limits below must
    // not exceed.
    const std::size_t rows = fillRows(widths, width).size();
    const int total = std::accumulate(widths.begin(), widths.end(), 0);
    // The search starts at the average row width, and no tabs means no division. Widths 60, 50,
    // 40, 30 in 150 fill as {3, 1}; from 90 upward, 110 is the first limit that needs only two
    // rows, giving {2, 2}.
    for (int limit = rows > 0 ? total / static_cast<int>(rows) : 0; limit < width; ++limit)
        if (std::vector<int> even = fillRows(widths, limit); even.size() <= rows)
            return even;
    // Reached when no narrower limit keeps the row count, or when an overlong header lifts the
    // average to the width or beyond.
    return fillRows(widths, width);
}

} // namespace

WrappingTabBar::WrappingTabBar(QWidget* parent)
    : QTabBar(parent) {
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    setDrawBase(false);
}

// The hints ask for the parent's width because the bar's own width is what the layout is still
// settling.
int WrappingTabBar::stripWidth() const {
    return parentWidget() ? parentWidget()->width() : width();
}

int WrappingTabBar::rowHeight() const {
    return fontMetrics().height() + 2 * kRowPadding;
}

std::vector<QRect> WrappingTabBar::layoutHeaders(int width) const {
    std::vector<int> widths;
    for (int page = 0; page < count(); ++page)
        widths.push_back(fontMetrics().horizontalAdvance(tabText(page)) + 2 * kTextPadding);
    std::vector<QRect> headers;
    int first = 0;
    int top = 0;
    for (const int inRow : splitIntoRows(widths, width)) {
        const int used = std::accumulate(widths.begin() + first, widths.begin() + first + inRow, 0);
        // A lone header wider than the strip would make this negative; at zero it keeps its full
        // text width and runs past the right edge.
        const int spare = std::max(0, width - used);
        int left = 0;
        for (int i = 0; i < inRow; ++i) {
            // The room left over goes to the headers of the row in equal shares.
            const int share = spare * (i + 1) / inRow - spare * i / inRow;
            // The shares add up to exactly the spare room, so the row ends at the strip's edge: 10
            // spare pixels over three headers give 3, 3 and 4.
            const int headerWidth = widths[static_cast<std::size_t>(first + i)] + share;
            headers.emplace_back(left, top, headerWidth, rowHeight());
            left += headerWidth;
        }
        first += inRow;
        top += rowHeight();
    }
    return headers;
}

QRect WrappingTabBar::headerRect(int page) const {
    const std::vector<QRect> headers = layoutHeaders(width());
    return page >= 0 && page < static_cast<int>(headers.size()) ? headers[static_cast<std::size_t>(page)] : QRect();
}

QSize WrappingTabBar::sizeHint() const {
    const int width = stripWidth();
    const std::vector<QRect> headers = layoutHeaders(width);
    // QRect::bottom() is the last row of pixels inside the rectangle, hence the 1 to turn it into
    // a height.
    return {width, headers.empty() ? 0 : headers.back().bottom() + 1};
}

QSize WrappingTabBar::minimumSizeHint() const {
    return sizeHint();
}

void WrappingTabBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const std::vector<QRect> headers = layoutHeaders(width());
    for (int page = 0; page < static_cast<int>(headers.size()); ++page) {
        // drawRect with a one-pixel pen reaches one pixel past the rectangle on the right and
        // bottom, so it is shrunk to keep the border inside the header.
        const QRect header = headers[static_cast<std::size_t>(page)].adjusted(0, 0, -1, -1);
        const bool current = page == currentIndex();
        painter.fillRect(header, current ? palette().color(QPalette::Window) : palette().color(QPalette::Button));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(header);
        if (current)
            painter.fillRect(header.left() + 1, header.top() + 1, header.width() - 1, 2,
                             palette().color(QPalette::Highlight));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(header, Qt::AlignCenter, tabText(page));
    }
}

// QTabBar's own handler is not called, since it would look for the tab in its single-row geometry.
// The click signal goes out even for the page already current.
void WrappingTabBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const std::vector<QRect> headers = layoutHeaders(width());
    for (int page = 0; page < static_cast<int>(headers.size()); ++page)
        if (headers[static_cast<std::size_t>(page)].contains(event->position().toPoint())) {
            emit tabBarClicked(page);
            setCurrentIndex(page);
            return;
        }
}

} // namespace velmora::platform
