#pragma once

#include "platform/text/Text.h"

#include <vector>

namespace velmora::account {

// The width of one digit's cell, on the digit strip and on the code's canvas.
inline constexpr int kCodeCellWidth = 9;

// Where one character of a verification code is drawn: its digit's cell of the strip onto its own cell of the canvas.
struct CodeCell {
    int stripLeft = 0;
    int canvasLeft = 0;
    friend bool operator==(const CodeCell&, const CodeCell&) = default;
};

// The cells of `code` that fall on a canvas `canvasWidth` wide, one per byte in order: each byte picks the strip cell
// of the number it reads as (the cell of 0 for a byte that holds none). The bytes past the canvas are not looked at,
// however long the reply.
std::vector<CodeCell> visibleCodeCells(const platform::Text& code, int canvasWidth);

} // namespace velmora::account
