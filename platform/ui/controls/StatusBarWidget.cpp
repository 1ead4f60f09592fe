/*
 * Builds a row of sunken labels from the design's text and keeps them in step with two vectors, so
 * a part number finds both its label and its declared width. setParts fills both vectors, and the
 * text and width calls check the number against them. After Qt has handled a move or resize, the
 * bar applies its EdgeDock again.
 */
#include "platform/ui/controls/StatusBarWidget.h"

#include "platform/ui/QtText.h"
#include "platform/ui/controls/EdgeDock.h"

#include <QHBoxLayout>
#include <QLabel>

namespace velmora::platform {

StatusBarWidget::StatusBarWidget(QWidget* parent)
    : QFrame(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 1, 0, 0);
    layout->setSpacing(2);
    m_dock = new EdgeDock(this, EdgeDock::Edge::Bottom, EdgeDock::Width::Own);
}

void StatusBarWidget::setParts(std::string_view partsUtf8) {
    // The cast relies on the constructor having installed a QHBoxLayout; another layout type there
    // would break it.
    auto* row = static_cast<QHBoxLayout*>(layout());
    for (const QString& line : utf8ToQString(partsUtf8).split(QLatin1Char('\n'))) {
        auto* part = new QLabel(line.section(QLatin1Char('|'), 0, 0), this);
        part->setFrameShape(QFrame::Panel);
        part->setFrameShadow(QFrame::Sunken);
        // toInt gives 0 for a missing or non-numeric width, so such a part takes a share of the
        // rest, as -1 does. "Ready|-1" stretches, "Line|120" stays 120 pixels wide.
        const int width = line.section(QLatin1Char('|'), 1, 1).toInt();
        if (width > 0) {
            part->setFixedWidth(width);
            row->addWidget(part);
        } else {
            part->setMinimumWidth(0);
            // Parts with stretch 1 share equally what the fixed ones leave.
            row->addWidget(part, 1);
        }
        m_parts.push_back(part);
        m_widths.push_back(width);
    }
}

Text StatusBarWidget::partText(int part) const {
    return part >= 0 && part < partCount() ? fromQString(m_parts[static_cast<std::size_t>(part)]->text()) : Text();
}

// The text is taken whole here, so it may contain "|". A number outside the bar is ignored.
void StatusBarWidget::setPartText(int part, const Text& text) {
    if (part >= 0 && part < partCount())
        m_parts[static_cast<std::size_t>(part)]->setText(toQString(text));
}

// The width as the design gave it, not the one on screen: -1 stays -1.
int StatusBarWidget::partWidth(int part) const {
    return part >= 0 && part < partCount() ? m_widths[static_cast<std::size_t>(part)] : 0;
}

void StatusBarWidget::moveEvent(QMoveEvent* event) {
    QFrame::moveEvent(event);
    m_dock->apply();
}

void StatusBarWidget::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    m_dock->apply();
}

} // namespace velmora::platform
