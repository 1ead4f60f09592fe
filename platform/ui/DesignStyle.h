#pragma once

#include <QProxyStyle>

namespace velmora::platform {

// The system's widget style with the design's own touches: a password box shows "*" for each character, whatever
// the style's own choice.
class DesignStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

} // namespace velmora::platform
