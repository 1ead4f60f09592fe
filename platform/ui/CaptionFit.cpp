#include "platform/ui/CaptionFit.h"

#include "platform/ui/ControlWidget.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

namespace velmora::platform {
namespace {

// Kept between a grown caption and the control beside it.
constexpr int kGap = 2;

// The stretch [left, right) of the parent's width that the caption may take: up to the nearest control beside the
// box whose place crosses the caption's line. Controls that hold the whole box (its panel) are no obstacle.
std::pair<int, int> freeRoom(const QWidget& widget, const QRect& place, int lineTop, int lineBottom) {
    const QWidget* parent = widget.parentWidget();
    if (!parent)
        return {place.left(), place.left() + place.width()};
    int left = 0;
    int right = parent->width();
    for (QObject* child : parent->children()) {
        auto* sibling = qobject_cast<QWidget*>(child);
        if (!sibling || sibling == &widget || sibling->isWindow())
            continue;
        ControlWidget* control = controlWidgetOf(sibling);
        const QRect other = control ? control->place() : sibling->geometry();
        if (other.bottom() < lineTop || other.top() > lineBottom)
            continue;
        if (other.left() > place.left())
            right = std::min(right, other.left() - kGap);
        else if (other.right() < place.right())
            left = std::max(left, other.right() + 1 + kGap);
    }
    return {left, std::max(left, right)};
}

} // namespace

CaptionFit captionFit(const QWidget& widget, const QRect& place, const QString& caption, QFont font,
                      Qt::Alignment alignment) {
    int needed = QFontMetrics(font).horizontalAdvance(caption);
    QRect captionPlace = place;
    if (needed > place.width()) {
        const int middle = place.y() + place.height() / 2;
        const int half = QFontMetrics(font).height() / 2;
        const auto [roomLeft, roomRight] = freeRoom(widget, place, middle - half, middle + half);
        for (const int stretch : {int(QFont::SemiCondensed), int(QFont::Condensed)}) {
            if (needed <= roomRight - roomLeft)
                break;
            font.setStretch(stretch);
            needed = QFontMetrics(font).horizontalAdvance(caption);
        }
        const int width = std::min(needed, roomRight - roomLeft);
        int wanted = place.x();
        if (alignment.testFlag(Qt::AlignHCenter))
            wanted += (place.width() - width) / 2;
        else if (alignment.testFlag(Qt::AlignRight))
            wanted += place.width() - width;
        captionPlace.setLeft(std::clamp(wanted, roomLeft, std::max(roomLeft, roomRight - width)));
        captionPlace.setWidth(width);
    }
    const QRect shown = place.united(captionPlace);
    return {shown, captionPlace.translated(-shown.topLeft()), font};
}

} // namespace velmora::platform
