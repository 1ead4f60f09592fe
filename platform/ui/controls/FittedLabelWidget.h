#pragma once

#include "platform/ui/ControlWidget.h"

#include <QLabel>

class QMouseEvent;

namespace velmora::platform {

// A label whose caption shows whole in the window's font (CaptionFit): the program keeps its design place, while the
// widget may take room beside it for the caption. The neighbours it keeps clear of may be made after it, so the fit
// runs again when the label is shown.
class FittedLabelWidget : public QLabel, public ControlWidget {
public:
    explicit FittedLabelWidget(QWidget* parent);

    QWidget* widget() override { return this; }
    QRect place() override { return m_place; }
    void setPlace(const QRect& place) override;

protected:
    // Sizes the label and its font to the caption.
    virtual void fitCaption() = 0;
    // Where the pointer is, from the design place's corner.
    QPoint pointInPlace(const QMouseEvent& event) const;
    void showEvent(QShowEvent* event) override;

    QRect m_place;
};

} // namespace velmora::platform
