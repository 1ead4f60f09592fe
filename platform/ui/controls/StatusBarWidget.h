#pragma once

#include "platform/ui/ControlWidget.h"

#include <QFrame>

#include <vector>

class QLabel;

namespace velmora::platform {

class EdgeDock;

// The status bar: along the bottom of its parent at its own width, split into parts of fixed widths (the last may
// take the rest).
// The design's items give one part per line as "text|width", a width of -1 for the rest.
class StatusBarWidget : public QFrame, public ControlWidget {
public:
    explicit StatusBarWidget(QWidget* parent);

    QWidget* widget() override { return this; }
    void setParts(std::string_view partsUtf8);
    int partCount() const { return static_cast<int>(m_parts.size()); }
    // Parts are numbered from 0.
    Text partText(int part) const;
    void setPartText(int part, const Text& text);
    int partWidth(int part) const;

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<QLabel*> m_parts;
    std::vector<int> m_widths;
    EdgeDock* m_dock = nullptr;
};

} // namespace velmora::platform
