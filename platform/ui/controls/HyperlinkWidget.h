#pragma once

#include "platform/ui/controls/FittedLabelWidget.h"

#include <QFont>

namespace velmora::platform {

// A hyperlink label or box: an underlined caption and an address that openInBrowser opens.
class HyperlinkWidget : public FittedLabelWidget {
public:
    explicit HyperlinkWidget(QWidget* parent);

    Text text() const override { return m_caption; }
    void setText(const Text& text) override;
    const Text& address() const { return m_address; }
    void setAddress(const Text& address) { m_address = address; }
    void click() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void fitCaption() override;

private:
    QFont m_designFont;
    Text m_caption;
    Text m_address;
};

} // namespace velmora::platform
