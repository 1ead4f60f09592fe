#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

namespace velmora::platform {

// How a caption shows whole in the window's font. A caption wider than its control's box takes the free room beside
// the box, up to the nearest control on its line or the parent's edge (first on the side it reads towards, then on
// the other), and is drawn narrower, never smaller, only when that room is not enough.
struct CaptionFit {
    QRect shown;       // the widget's geometry in its parent: the box and the caption's room
    QRect captionRect; // where the caption is drawn, in the widget's own coordinates
    QFont font;        // the font given, narrowed when it had to be
};

// Where a caption may go beyond its box: the free room beside it, or nowhere (a caption on a picture, such as a
// tab's face, stays on it).
enum class CaptionRoom { BesideTheBox, OnTheBox };

// The fit of `caption` for `widget` placed at `place` in its parent, drawn with `font` and `alignment`.
CaptionFit captionFit(const QWidget& widget, const QRect& place, const QString& caption, QFont font,
                      Qt::Alignment alignment, CaptionRoom room = CaptionRoom::BesideTheBox);

} // namespace velmora::platform
