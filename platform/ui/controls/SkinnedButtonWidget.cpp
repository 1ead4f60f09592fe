#include "platform/ui/controls/SkinnedButtonWidget.h"

namespace velmora::platform {

SkinnedButtonWidget::SkinnedButtonWidget(QWidget* parent)
    : ButtonWidget(parent) {
    setStyleSheet(QStringLiteral(
        "QPushButton { border: 1px solid #87a4c6; border-radius: 3px; padding: 0px; color: #1c3d66;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #d9e6f5); }"
        "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #c4d8f0); }"
        "QPushButton:pressed { background: #b9cfea; }"
        "QPushButton:disabled { color: #9a9a9a; }"));
}

} // namespace velmora::platform
