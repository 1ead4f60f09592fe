#pragma once

#include "platform/ui/ControlWidget.h"

#include <QLabel>

namespace velmora::platform {

// A title line: a caption in bold 宋体, 16 pixels high.
class TitleLabelWidget : public QLabel, public ControlWidget {
public:
    explicit TitleLabelWidget(QWidget* parent);

    QWidget* widget() override { return this; }
    Text text() const override;
    void setText(const Text& text) override;
};

} // namespace velmora::platform
