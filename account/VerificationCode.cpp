/*
 * Turns a verification code into the copy positions that draw it, stopping at the canvas edge.
 */
#include "account/VerificationCode.h"

#include "platform/text/Numbers.h"
#include "platform/text/TextOps.h"

#include <algorithm>

namespace velmora::account {

// A canvas 50 wide gives 58 / 9 = 6 cells, the sixth beginning at 45 and showing in part.
std::vector<CodeCell> visibleCodeCells(const platform::Text& code, int canvasWidth) {
    // A cell that begins on the canvas shows, if only in part.
    const int shown =
        std::min(platform::textByteLength(code), std::max(0, canvasWidth + kCodeCellWidth - 1) / kCodeCellWidth);
    std::vector<CodeCell> cells;
    cells.reserve(static_cast<std::size_t>(shown));
    for (int i = 1; i <= shown; ++i) {
        const double digit = platform::textToNumber(platform::midBytes(code, i, 1));
        // For "507" the cells are {45, 0}, {0, 9} and {63, 18}; midBytes counts from 1 and the
        // canvas from 0, hence i - 1.
        cells.push_back({platform::toInt32(digit * kCodeCellWidth), (i - 1) * kCodeCellWidth});
    }
    return cells;
}

} // namespace velmora::account
