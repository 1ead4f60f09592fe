#pragma once

#include "mainwindow/MainWindow.h"

namespace velmora::mainwindow {

// A catalogue category and the main window's roll-up menu that lists its products.
struct CategoryMenu {
    const char* category;
    const char* menu;
};

// In the order in which a record's category is compared and the menus are emptied.
inline constexpr CategoryMenu kCategoryNames[] = {
    {"我的Velmora", MainControls::kRollMenu4}, {"新闻", MainControls::kRollMenu6}, {"娱乐", MainControls::kRollMenu5},
    {"交流", MainControls::kRollMenu3},        {"商业", MainControls::kRollMenu2}, {"学习", MainControls::kRollMenu1},
};

} // namespace velmora::mainwindow
