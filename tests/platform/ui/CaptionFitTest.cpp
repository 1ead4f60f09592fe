/*
 * Checks how a caption wider than its designed box is made to fit. Each case in the table builds a
 * window from a panel, one caption control and up to two edit boxes, then compares the real Qt
 * label with the designed box. The caption may take free room on the right, then on both sides,
 * and is drawn narrower when neighbours leave too little. A separate test covers a label with a
 * picture, which prefers narrowing to growing. The design reaches the window through a static span
 * that must be set before the window is loaded.
 */
#include "platform/ui/QtAccess.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/EditBox.h"
#include "platform/ui/controls/Hyperlink.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Shape.h"
#include "tests/support/CaseName.h"
#include "tests/support/PngBytes.h"
#include "tests/support/WindowTest.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

#include <span>
#include <vector>

namespace velmora::platform {
namespace {

// What a caption too wide for its box does.
enum class Fit { Unchanged, GrowsRight, GrowsBothWays, Narrower };

struct FitCase {
    const char* name;
    ControlType kind;
    const char* caption;
    Place place;
    std::vector<Place> neighbours; // edit boxes in the same panel
    Fit fit;
};

void PrintTo(const FitCase& c, std::ostream* out) {
    *out << c.name;
}

// A panel holding the caption's control and its neighbours, as the case under test designs it.
class FitProbe : public Window {
public:
    FitProbe()
        : Window(WindowDesign{.caption = "探针", .width = 300, .height = 200, .controls = controls}) {}
    // The window is loaded without arguments, so each test passes its design in here first. A span
    // owns nothing: the vector behind it has to stay alive while the window is built from it.
    static std::span<const ControlDesign> controls;
};
std::span<const ControlDesign> FitProbe::controls;

class CaptionFitTest : public testing::WindowTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(CaptionFitTest, ACaptionShowsWholeAtTheWindowsFontSizeAndKeepsClearOfItsNeighbours) {
    const FitCase& c = GetParam();
    const char* neighbourNames[] = {"邻居1", "邻居2"};
    // The caption and its neighbours share one parent, so their places and the geometry of their
    // Qt widgets use the same coordinates and can be compared directly.
    std::vector<ControlDesign> design = {
        {.name = "外形框1", .kind = Shape::kType, .place = {0, 0, 200, 100}},
        {.name = "标签1", .kind = c.kind, .parent = "外形框1", .place = c.place, .caption = c.caption},
    };
    for (std::size_t i = 0; i < c.neighbours.size(); ++i)
        design.push_back(
            {.name = neighbourNames[i], .kind = EditBox::kType, .parent = "外形框1", .place = c.neighbours[i]});
    FitProbe::controls = design;
    auto* window = loadWindow<FitProbe>();
    ASSERT_NE(window, nullptr);

    const Control label = window->control("标签1");
    // The control's handle must go on reporting the designed place even where the Qt widget behind
    // it has grown, so the handle and the widget are checked separately.
    EXPECT_EQ(label.left(), c.place.left) << "the program sees the place it gave";
    EXPECT_EQ(label.width(), c.place.width);
    const auto* shown = qtWidgetAs<QLabel>(label);
    ASSERT_NE(shown, nullptr);
    const QRect box(c.place.left, c.place.top, c.place.width, c.place.height);
    // The widget may grow beyond the designed box but must not move away from it or shrink.
    EXPECT_TRUE(shown->geometry().contains(box));
    EXPECT_EQ(shown->font().pixelSize(), qtWidget(*window)->font().pixelSize()) << "never smaller";
    EXPECT_LE(QFontMetrics(shown->font()).horizontalAdvance(shown->text()), shown->width()) << "whole";
    // Cases have none, one or two neighbours; a name the design did not use gives a control that
    // does not exist and is skipped.
    for (const char* neighbour : neighbourNames) {
        if (const Control other = window->control(neighbour); other.exists()) {
            EXPECT_FALSE(shown->geometry().intersects(qtWidget(other)->geometry())) << neighbour;
        }
    }

    switch (c.fit) {
    case Fit::Unchanged:
        EXPECT_EQ(shown->geometry(), box);
        break;
    case Fit::GrowsRight:
        EXPECT_EQ(shown->x(), c.place.left);
        EXPECT_GT(shown->width(), c.place.width);
        break;
    case Fit::GrowsBothWays:
        EXPECT_LT(shown->x(), c.place.left);
        EXPECT_GT(shown->geometry().right(), box.right());
        break;
    case Fit::Narrower:
        EXPECT_LT(shown->font().stretch(), int(QFont::Unstretched));
        break;
    }
    // AnyStretch is 0, the value of a font whose stretch was never set, so it would pass the "less
    // than Unstretched" check above. This line closes that gap: both values mean normal width, and
    // exactly the Narrower case must have neither.
    EXPECT_EQ(shown->font().stretch() == int(QFont::AnyStretch) || shown->font().stretch() == int(QFont::Unstretched),
              c.fit != Fit::Narrower);
}

// The box spans x from 32 to 88 and the right neighbour starts at 96, so 8 pixels are free on that
// side and 32 on the left. The case with both neighbours has an edit box ending at 20, which
// leaves 12 on the left. A neighbour at y 40 lies below the box, which ends at 26, and does not
// limit it.
const Place kBox{32, 10, 56, 16};
const Place kRightNeighbour{96, 8, 100, 20};

INSTANTIATE_TEST_SUITE_P(
    Captions, CaptionFitTest,
    ::testing::Values(
        FitCase{"Fits", Label::kType, "名称：", kBox, {kRightNeighbour}, Fit::Unchanged},
        FitCase{"FreeRoomToTheRight", Label::kType, "Velmora号码：", kBox, {}, Fit::GrowsRight},
        FitCase{"NeighbourOnAnotherLine", Label::kType, "Velmora号码：", kBox, {{96, 40, 100, 20}}, Fit::GrowsRight},
        FitCase{"NeighbourToTheRight", Label::kType, "Velmora号码：", kBox, {kRightNeighbour}, Fit::GrowsBothWays},
        FitCase{"NeighboursOnBothSides",
                Label::kType,
                "Velmora号码：",
                kBox,
                {{0, 8, 20, 20}, kRightNeighbour},
                Fit::Narrower},
        FitCase{"TransparentLabel", Label::kTransparent, "Velmora号码：", kBox, {kRightNeighbour}, Fit::GrowsBothWays},
        FitCase{
            "Hyperlink", Hyperlink::kType, "申请密码保护", {32, 10, 50, 16}, {kRightNeighbour}, Fit::GrowsBothWays}),
    testing::caseName<FitCase>);

using CaptionOnAFaceTest = testing::WindowTest;

// A tab's face, as the login window's tabs wear them: the caption stays on it, narrowed, while it can.
TEST_F(CaptionOnAFaceTest, ACaptionOnAPictureStaysOnItAndIsDrawnNarrower) {
    const std::vector<ControlDesign> design = {
        {.name = "外形框1", .kind = Shape::kType, .place = {0, 0, 200, 100}},
        {.name = "标签1", .kind = Label::kType, .parent = "外形框1", .place = kBox, .caption = "Velmora号码"},
    };
    FitProbe::controls = design;
    auto* window = loadWindow<FitProbe>();
    ASSERT_NE(window, nullptr);
    // The picture has exactly the size of the box, so any growth of the label would carry the
    // caption off it.
    QImage face(kBox.width, kBox.height, QImage::Format_RGB32);
    face.fill(Qt::white);

    Label label = window->control<Label>("标签1");
    label.setPicture(testing::pngBytes(face));
    const auto* shown = qtWidgetAs<QLabel>(label);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->geometry(), QRect(kBox.left, kBox.top, kBox.width, kBox.height)) << "no room taken beside it";
    EXPECT_LT(shown->font().stretch(), int(QFont::Unstretched));
    EXPECT_LE(QFontMetrics(shown->font()).horizontalAdvance(shown->text()), kBox.width) << "whole";

    // Too wide for the face even narrowed: whole beside it rather than cut.
    label.setText(testing::gbk("Velmora号码（电子邮箱）："));
    // The label still had the width of its box before the new text was set, so the fit has to be
    // worked out again for a control that is already built.
    EXPECT_GT(shown->width(), kBox.width);
    EXPECT_LE(QFontMetrics(shown->font()).horizontalAdvance(shown->text()), shown->width()) << "whole";
}

} // namespace
} // namespace velmora::platform
