#include "platform/ui/controls/Shape.h"

#include "platform/ui/controls/ShapeWidget.h"

namespace velmora::platform {

ControlWidget* Shape::create(const ControlDesign& design, ControlParent& parent) {
    auto* shape = new ShapeWidget(parent.widget);
    shape->setFillColor(design.fill);
    shape->setLineColor(design.line);
    return shape;
}

Shape::Shape(const Control& control)
    : Control(ofKind<ShapeWidget>(control)) {}

ShapeWidget* Shape::widget() const {
    return static_cast<ShapeWidget*>(controlWidget());
}

Color Shape::fillColor() const {
    const ShapeWidget* shape = widget();
    return shape ? shape->fillColor() : kNoColor;
}

void Shape::setFillColor(Color color) {
    if (ShapeWidget* shape = widget())
        shape->setFillColor(color);
}

Color Shape::lineColor() const {
    const ShapeWidget* shape = widget();
    return shape ? shape->lineColor() : kNoColor;
}

void Shape::setLineColor(Color color) {
    if (ShapeWidget* shape = widget())
        shape->setLineColor(color);
}

} // namespace velmora::platform
