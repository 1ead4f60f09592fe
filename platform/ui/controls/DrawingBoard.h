#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Design.h"

namespace velmora::platform {

// A board to draw on: it shows its picture over its back colour. A new board holds a bare picture of its own size;
// a picture set from a file sits unscaled at the top-left corner, and may be larger than the board.
class DrawingBoard : public Control {
    static ControlWidget* create(const ControlDesign& design, ControlParent& parent);

public:
    static constexpr ControlType kType{"drawing board", &create};

    DrawingBoard() = default;
    // `control` as a drawing board.
    explicit DrawingBoard(const Control& control);

    // The picture from its file bytes; bytes that are no picture leave the board bare.
    void setPicture(const Bytes& bytes);
};

// Height for copyBoardRect: from the source top to the bottom of the source picture.
inline constexpr int kToPictureBottom = -1;

// Copies the pixels of `source`'s picture at (sourceLeft, sourceTop), `width` wide, onto `target`'s picture at
// (targetLeft, targetTop) as they are, replacing what was there. Whatever lies outside either picture is left out.
void copyBoardRect(DrawingBoard source, int sourceLeft, int sourceTop, int width, DrawingBoard target, int targetLeft,
                   int height = kToPictureBottom, int targetTop = 0);

} // namespace velmora::platform
