#pragma once

#include "platform/ui/ControlWidget.h"

#include <QWidget>

namespace velmora::platform {

// A filled rectangle with a line around it; other controls may sit inside it.
class ShapeControl : public QWidget, public ControlWidget {
public:
    explicit ShapeControl(QWidget* parent);

    QWidget* widget() override { return this; }
    Color fillColor() const override { return m_fill; }
    void setFillColor(Color color) override;
    Color lineColor() const override { return m_line; }
    void setLineColor(Color color) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Color m_fill = kNoColor;
    Color m_line = kNoColor;
};

} // namespace velmora::platform
