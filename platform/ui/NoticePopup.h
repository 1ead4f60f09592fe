#pragma once

#include "platform/ui/UserDialogs.h"

#include <QColor>
#include <QWidget>

namespace velmora::platform {

// The pop-up notice: a frameless window at the bottom right of the screen that goes by itself after a few seconds.
// Its link opens the address in the browser.
class NoticePopup : public QWidget {
public:
    static constexpr int kShownMilliseconds = 6000;
    static NoticePopup* show(const NoticeRequest& request);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    explicit NoticePopup(const NoticeRequest& request);

    QColor m_edge;
};

} // namespace velmora::platform
