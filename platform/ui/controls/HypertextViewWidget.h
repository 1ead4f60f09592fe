#pragma once

#include "platform/ui/ControlWidget.h"

#include <QTextBrowser>

namespace velmora::platform {

// A read-only view of a hypertext page; blank until it is given a page.
class HypertextViewWidget : public QTextBrowser, public ControlWidget {
public:
    explicit HypertextViewWidget(QWidget* parent)
        : QTextBrowser(parent) {
        setOpenLinks(false);
    }

    QWidget* widget() override { return this; }
};

} // namespace velmora::platform
