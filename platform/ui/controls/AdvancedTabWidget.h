#pragma once

#include "platform/ui/controls/TabControlWidget.h"

namespace velmora::platform {

// The advanced tab: named pages whose headers can be hidden, so that a page shows as a plain panel. The headers
// wrap into rows rather than hide a name or a page.
class AdvancedTabWidget : public TabControlWidget {
public:
    explicit AdvancedTabWidget(QWidget* parent);

    bool headersShown() const { return m_headersShown; }
    void setHeadersShown(bool shown);

private:
    bool m_headersShown = true;
};

} // namespace velmora::platform
