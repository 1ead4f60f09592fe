#pragma once

#include "platform/ui/ControlWidget.h"

#include <QLabel>

namespace velmora::platform {

// A hyperlink label or box: an underlined caption, shown whole in the window's font (CaptionFit), and an address
// that openInBrowser opens.
class HyperlinkWidget : public QLabel, public ControlWidget {
public:
    explicit HyperlinkWidget(QWidget* parent);

    QWidget* widget() override { return this; }
    QRect place() override { return m_place; }
    void setPlace(const QRect& place) override;
    Text text() const override { return m_caption; }
    void setText(const Text& text) override;
    const Text& address() const { return m_address; }
    void setAddress(const Text& address) { m_address = address; }
    void click() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fitCaption();

    QRect m_place;
    QFont m_designFont;
    Text m_caption;
    Text m_address;
};

} // namespace velmora::platform
