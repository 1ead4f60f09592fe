#pragma once

#include "platform/ui/controls/TabControl.h"

namespace velmora::platform {

// The advanced tab: named pages whose header row can be hidden, so that a page shows as a plain panel. The
// design's items name the pages, one per line.
class AdvancedTab : public TabControl {
    static ControlWidget* create(const ControlDesign& design, ControlParent& parent);

public:
    static constexpr ControlType kType{"advanced tab", &create};

    AdvancedTab() = default;
    // `control` as an advanced tab.
    explicit AdvancedTab(const Control& control);

    bool headersShown() const;
    void setHeadersShown(bool shown);
};

} // namespace velmora::platform
