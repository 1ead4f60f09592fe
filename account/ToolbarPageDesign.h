#pragma once

#include "platform/ui/Design.h"
#include "platform/ui/controls/HypertextView.h"
#include "platform/ui/controls/Shape.h"
#include "platform/ui/controls/ToolBar.h"

#include <string_view>

namespace velmora::account {

// The two toolbar pages, 申请号码 and 申请密码保护: a toolbar along the top over a framed hypertext view.
namespace ToolbarPageControls {
inline constexpr char kToolBar[] = "_工具条1";
inline constexpr char kFrame[] = "外形框1";
inline constexpr char kView[] = "超文本浏览框1";
} // namespace ToolbarPageControls

// The frame's colours as designed; 申请号码 paints over them with the skin colours.
inline constexpr platform::Color kToolbarPageFrameFill = 0x00fffbf7;
inline constexpr platform::Color kToolbarPageFrameLine = 0x00c6a487;

// The page's toolbar, its positions given as the toolbar's items.
constexpr platform::ControlDesign toolbarPageToolBar(std::string_view buttons) {
    return {.name = ToolbarPageControls::kToolBar,
            .kind = platform::ToolBar::kType,
            .place = {0, 0, 571, 34},
            .items = buttons};
}

inline constexpr platform::ControlDesign kToolbarPageFrame{.name = ToolbarPageControls::kFrame,
                                                           .kind = platform::Shape::kType,
                                                           .place = {0, 34, 568, 358},
                                                           .fill = kToolbarPageFrameFill,
                                                           .line = kToolbarPageFrameLine};

// Never given an address: it stays blank.
inline constexpr platform::ControlDesign kToolbarPageView{.name = ToolbarPageControls::kView,
                                                          .kind = platform::HypertextView::kType,
                                                          .parent = ToolbarPageControls::kFrame,
                                                          .place = {2, 2, 558, 348}};

} // namespace velmora::account
