/*
 * Checks the pure geometry that decides which screen edge a partly hidden window reserves and how
 * many rows or columns of it still show, with no window needed.
 */
#include "platform/ui/WindowSystem.h"

#include <gtest/gtest.h>

namespace velmora::platform::windowsystem {
namespace {

TEST(WindowSystem, AWindowBeyondAScreenEdgeReservesThatEdgeForThePartThatShows) {
    const QRect screen(0, 0, 1024, 768);
    struct Case {
        const char* name;
        QRect frame;
        Edge edge;
        int showing;
    };
    // Parked at the top, -445 + 450 leaves 5 rows; at the right, 1024 - 1019 leaves 5 columns.
    // Beyond two edges, the top wins. At 829 the frame ends exactly at 1024 and overhangs nothing,
    // while at 830 it shows 194 columns.
    const Case cases[] = {
        {"parked at the top", QRect(50, -445, 195, 450), Edge::Top, 5},
        {"parked at the left", QRect(-190, 100, 195, 450), Edge::Left, 5},
        {"parked at the right", QRect(1019, 100, 195, 450), Edge::Right, 5},
        {"beyond the top and the left", QRect(-190, -445, 195, 450), Edge::Top, 5},
        {"at the top left corner", QRect(0, 0, 195, 450), Edge::None, 0},
        {"flush with the right edge", QRect(829, 318, 195, 450), Edge::None, 0},
        {"one column beyond the right edge", QRect(830, 100, 195, 450), Edge::Right, 194},
    };
    for (const Case& c : cases) {
        const Overhang found = overhang(c.frame, screen);
        EXPECT_EQ(found.edge, c.edge) << c.name;
        EXPECT_EQ(found.showing, c.showing) << c.name;
    }
}

} // namespace
} // namespace velmora::platform::windowsystem
