#pragma once

#include "platform/ui/controls/RollMenuWidget.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora::testing {

// The names of the groups whose header bar the menu shows, in order.
inline std::vector<platform::Text> shownHeaders(platform::RollMenuWidget& menu) {
    std::vector<platform::Text> names;
    for (int group = 0; group < menu.groupCount(); ++group)
        if (!menu.headerRect(group).isEmpty())
            names.push_back(menu.groupName(group));
    return names;
}

// Every item, scrolled into sight, shows whole inside the menu and clear of every header bar.
inline void expectNoItemUnderAHeader(platform::RollMenuWidget& menu) {
    if (menu.itemCount() == 0)
        return;
    menu.showItem(0);
    const int whole = menu.itemRect(0).height();
    ASSERT_GT(whole, 0);
    for (int item = 0; item < menu.itemCount(); ++item) {
        menu.showItem(item);
        const QRect rect = menu.itemRect(item);
        EXPECT_EQ(rect.height(), whole) << item;
        EXPECT_TRUE(menu.rect().contains(rect)) << item;
        for (int group = 0; group < menu.groupCount(); ++group)
            EXPECT_FALSE(menu.headerRect(group).intersects(rect)) << item << " under header " << group;
    }
}

} // namespace velmora::testing
