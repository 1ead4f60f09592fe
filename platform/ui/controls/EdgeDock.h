#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace velmora::platform {

// Keeps a bar along the top or the bottom edge of its parent at its own height, however the bar is placed and
// whenever the parent is resized: as wide as the parent, or at its own left and width.
class EdgeDock : public QObject {
public:
    enum class Edge { Top, Bottom };
    enum class Width { Parent, Own };

    EdgeDock(QWidget* bar, Edge edge, Width width = Width::Parent);

    // Puts the bar back at its edge; the bar calls it when it has been moved or resized.
    void apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_bar;
    Edge m_edge;
    Width m_width;
    bool m_applying = false;
};

} // namespace velmora::platform
