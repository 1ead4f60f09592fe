/*
 * Creates the board at its design size and passes pictures and copies on to DrawingBoardWidget,
 * doing nothing when a widget is missing.
 */
#include "platform/ui/controls/DrawingBoard.h"

#include "platform/ui/controls/DrawingBoardWidget.h"

namespace velmora::platform {

ControlWidget* DrawingBoard::create(const ControlDesign& design, ControlParent& parent) {
    return new DrawingBoardWidget(parent.widget, QSize(design.place.width, design.place.height));
}

DrawingBoard::DrawingBoard(const Control& control)
    : Control(ofKind<DrawingBoardWidget>(control)) {}

void DrawingBoard::setPicture(const Bytes& bytes) {
    if (DrawingBoardWidget* board = widgetAs<DrawingBoardWidget>())
        board->setPicture(bytes);
}

// Mind the argument order: height stands between targetLeft and targetTop.
void copyBoardRect(DrawingBoard source, int sourceLeft, int sourceTop, int width, DrawingBoard target, int targetLeft,
                   int height, int targetTop) {
    auto* sourceBoard = dynamic_cast<DrawingBoardWidget*>(ControlAccess::widgetOf(source));
    auto* targetBoard = dynamic_cast<DrawingBoardWidget*>(ControlAccess::widgetOf(target));
    if (!sourceBoard || !targetBoard || width <= 0)
        return;
    // With a source picture 100 high and sourceTop 30, the height becomes 70.
    if (height == kToPictureBottom)
        height = sourceBoard->picture().height() - sourceTop;
    // Checked after the replacement above, which gives -20 for a top of 120 in a picture 100 high.
    if (height <= 0)
        return;
    targetBoard->copyFrom(*sourceBoard, QRect(sourceLeft, sourceTop, width, height), QPoint(targetLeft, targetTop));
}

} // namespace velmora::platform
