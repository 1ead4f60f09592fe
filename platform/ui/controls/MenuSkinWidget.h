#pragma once

#include "platform/ui/ControlWidget.h"

#include <QWidget>

namespace velmora::platform {

// The menu-skin control of a design: it gives the window's menus their look and is never drawn itself. The
// platform's own menu look stands in for it.
class MenuSkinWidget : public QWidget, public ControlWidget {
public:
    explicit MenuSkinWidget(QWidget* parent)
        : QWidget(parent) {
        QWidget::setVisible(false);
    }

    QWidget* widget() override { return this; }
    void setVisible(bool) override { QWidget::setVisible(false); }
};

} // namespace velmora::platform
