#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace velmora::platform {

// Keeps a bar along the top or the bottom edge of its parent, as wide as the parent, at its own height, however
// the bar is placed and whenever the parent is resized.
class EdgeDock : public QObject {
public:
    enum class Edge { Top, Bottom };

    EdgeDock(QWidget* bar, Edge edge);

    // Puts the bar back at its edge; the bar calls it when it has been moved or resized.
    void apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_bar;
    Edge m_edge;
    bool m_applying = false;
};

} // namespace velmora::platform
