/*
 * Builds a ShapeWidget with the design's fill and line colours, then forwards later colour calls
 * to it. Each accessor fetches the widget through widgetAs and tests it for null before use.
 */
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

// Gives kNoColor when no ShapeWidget is found, the same answer as for a shape without a fill.
Color Shape::fillColor() const {
    const ShapeWidget* shape = widgetAs<ShapeWidget>();
    return shape ? shape->fillColor() : kNoColor;
}

void Shape::setFillColor(Color color) {
    if (ShapeWidget* shape = widgetAs<ShapeWidget>())
        shape->setFillColor(color);
}

Color Shape::lineColor() const {
    const ShapeWidget* shape = widgetAs<ShapeWidget>();
    return shape ? shape->lineColor() : kNoColor;
}

void Shape::setLineColor(Color color) {
    if (ShapeWidget* shape = widgetAs<ShapeWidget>())
        shape->setLineColor(color);
}

} // namespace velmora::platform
