#include "platform/ui/controls/DrawingBoard.h"
#include "platform/ui/QtAccess.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/DrawingBoardWidget.h"
#include "tests/support/PngBytes.h"
#include "tests/support/WindowTest.h"

#include <QImage>
#include <gtest/gtest.h>

#include <vector>

namespace velmora::platform {
namespace {

constexpr ControlDesign kBoards[] = {
    {.name = "画板1", .kind = DrawingBoard::kType, .place = {0, 0, 4, 3}, .visible = false},
    {.name = "画板2", .kind = DrawingBoard::kType, .place = {10, 0, 3, 2}},
};

class BoardWindow : public Window {
public:
    BoardWindow()
        : Window(WindowDesign{.caption = "画板", .width = 100, .height = 80, .controls = kBoards}) {}
};

// A 4 × 3 picture whose pixel at (x, y) tells where it came from.
Bytes sourcePicture() {
    QImage picture(4, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            picture.setPixel(x, y, qRgb(100 + x, 100 + y, 0));
    return testing::pngBytes(picture);
}

// What each pixel of the 3 × 2 target holds, row by row: the source pixel "xy" it came from, or "." while bare.
std::vector<std::string> targetPixels(const DrawingBoard& target) {
    const QImage& picture = qtWidgetAs<DrawingBoardWidget>(target)->picture();
    std::vector<std::string> pixels;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            pixels.push_back(
                qAlpha(pixel) == 0 ? "." : std::to_string(qRed(pixel) - 100) + std::to_string(qGreen(pixel) - 100));
        }
    return pixels;
}

struct CopyCase {
    int sourceLeft, sourceTop, width, targetLeft, height, targetTop;
    std::vector<std::string> expected;
};

using DrawingBoardTest = testing::WindowTest;

TEST_F(DrawingBoardTest, CopiesWhatLiesInsideBothPictures) {
    const CopyCase cases[] = {
        // The picture's whole height by default, cut at the target's bottom.
        {1, 0, 2, 0, kToPictureBottom, 0, {"10", "20", ".", "11", "21", "."}},
        // Only the part inside the source picture.
        {3, 1, 5, 1, kToPictureBottom, 0, {".", "31", ".", ".", "32", "."}},
        {0, 0, 2, 2, 1, 1, {".", ".", ".", ".", ".", "00"}},
        {4, 0, 2, 0, kToPictureBottom, 0, {".", ".", ".", ".", ".", "."}},
    };
    for (const CopyCase& c : cases) {
        auto* window = loadWindow<BoardWindow>();
        DrawingBoard source = window->control<DrawingBoard>("画板1");
        source.setPicture(sourcePicture());
        const DrawingBoard target = window->control<DrawingBoard>("画板2");
        copyBoardRect(source, c.sourceLeft, c.sourceTop, c.width, target, c.targetLeft, c.height, c.targetTop);
        EXPECT_EQ(targetPixels(target), c.expected) << c.sourceLeft << "," << c.sourceTop;
        destroyWindow(window);
    }
}

} // namespace
} // namespace velmora::platform
