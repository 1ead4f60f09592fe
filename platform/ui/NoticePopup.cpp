#include "platform/ui/NoticePopup.h"

#include "platform/files/SystemDesktop.h"
#include "platform/ui/QtColor.h"
#include "platform/ui/QtText.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace velmora::platform {

NoticePopup::NoticePopup(const NoticeRequest& request)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("velmoraNotice"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    const QColor edge = request.firstColor != kNoColor ? toQColor(request.firstColor) : QColor(0x99, 0xCC, 0xFF);
    const QColor face = request.secondColor != kNoColor ? toQColor(request.secondColor) : QColor(Qt::white);
    setStyleSheet(
        QStringLiteral("#velmoraNotice { background: %1; border: 2px solid %2; }").arg(face.name(), edge.name()));
    setAttribute(Qt::WA_StyledBackground);

    auto* title = new QLabel(toQString(request.title), this);
    QFont titleFont(toQString(request.titleFont), request.titleFontSize);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("background: %1; padding: 4px;").arg(edge.name()));

    auto* body = new QLabel(toQString(request.body).replace(QLatin1String("\r\n"), QLatin1String("\n")), this);
    body->setFont(QFont(toQString(request.bodyFont), request.bodyFontSize));
    body->setWordWrap(true);

    auto* link =
        new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(toQString(request.linkAddress).toHtmlEscaped()), this);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    const Text address = request.linkAddress;
    connect(link, &QLabel::linkActivated, this, [address] { openInBrowser(address); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(request.layout[0], request.layout[1], request.layout[0], request.layout[1]);
    layout->setSpacing(request.layout[3] * 3);
    layout->addWidget(title);
    layout->addWidget(body);
    layout->addWidget(link);
    setFixedWidth(240);
    adjustSize();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.right() - width() - request.layout[2], area.bottom() - height() - request.layout[2]);
    }
    QTimer::singleShot(kShownMilliseconds, this, &QWidget::close);
}

NoticePopup* NoticePopup::show(const NoticeRequest& request) {
    auto* popup = new NoticePopup(request);
    popup->QWidget::show();
    return popup;
}

} // namespace velmora::platform
