#pragma once

#include "platform/ui/ControlWidget.h"

#include <QWidget>

namespace velmora::platform {

// A filled rectangle with a line around it; other controls may sit inside it.
class ShapeWidget : public QWidget, public ControlWidget {
public:
    explicit ShapeWidget(QWidget* parent);

    QWidget* widget() override { return this; }
    Color fillColor() const { return m_fill; }
    void setFillColor(Color color);
    Color lineColor() const { return m_line; }
    void setLineColor(Color color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Color m_fill = kNoColor;
    Color m_line = kNoColor;
};

} // namespace velmora::platform
