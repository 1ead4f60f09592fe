/*
 * Keeps a label's design place apart from its real geometry and refits the caption when either the
 * place is set or the label is shown.
 */
#include "platform/ui/controls/FittedLabelWidget.h"

#include <QMouseEvent>

namespace velmora::platform {

FittedLabelWidget::FittedLabelWidget(QWidget* parent)
    : QLabel(parent)
    , m_place(geometry()) {}

void FittedLabelWidget::setPlace(const QRect& place) {
    m_place = place;
    fitCaption();
}

QPoint FittedLabelWidget::pointInPlace(const QMouseEvent& event) const {
    // With the place at x 100 and the widget at 90, a pointer at 15 gives 5.
    return event.position().toPoint() + pos() - m_place.topLeft();
}

void FittedLabelWidget::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    fitCaption();
}

} // namespace velmora::platform
