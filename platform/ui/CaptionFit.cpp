#include "platform/ui/CaptionFit.h"

#include "platform/ui/ControlWidget.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>
#include <tuple>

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

// Draws `font` narrower, a step at a time, until `caption` (`needed` wide as it is) takes no more than `room`; the
// width it then needs.
int narrowToFit(QFont& font, const QString& caption, int needed, int room) {
    for (const int stretch : {int(QFont::SemiCondensed), int(QFont::Condensed)}) {
        if (needed <= room)
            break;
        font.setStretch(stretch);
        needed = QFontMetrics(font).horizontalAdvance(caption);
    }
    return needed;
}

} // namespace

CaptionFit captionFit(const QWidget& widget, const QRect& place, const QString& caption, QFont font,
                      Qt::Alignment alignment, CaptionRoom room) {
    const int designNeeded = QFontMetrics(font).horizontalAdvance(caption);
    int needed = designNeeded;
    QRect captionPlace = place;
    if (needed > place.width()) {
        const int middle = place.y() + place.height() / 2;
        const int half = QFontMetrics(font).height() / 2;
        const std::pair<int, int> free = freeRoom(widget, place, middle - half, middle + half);
        auto [roomLeft, roomRight] = free;
        if (room == CaptionRoom::OnTheBox) {
            roomLeft = std::max(roomLeft, place.left());
            roomRight = std::max(roomLeft, std::min(roomRight, place.left() + place.width()));
        }
        const QFont designFont = font;
        needed = narrowToFit(font, caption, needed, roomRight - roomLeft);
        if (needed > roomRight - roomLeft && room == CaptionRoom::OnTheBox) {
            // Too wide for the box even narrowed: whole beside it rather than cut on it.
            std::tie(roomLeft, roomRight) = free;
            font = designFont;
            needed = narrowToFit(font, caption, designNeeded, roomRight - roomLeft);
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
