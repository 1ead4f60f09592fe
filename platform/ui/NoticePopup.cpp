#include "platform/ui/NoticePopup.h"

#include "platform/files/SystemDesktop.h"
#include "platform/ui/QtColor.h"
#include "platform/ui/QtText.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace velmora::platform {

namespace {

// The notice's fonts as asked for, or in the application's face (and with its font merging) where the system has no
// such font. A face the system lacks is left out rather than named first: asking for it sends the font lookup to the
// system's list of substitutes, the slowest step of showing the notice.
QFont noticeFont(const Text& family, int pointSize, bool bold) {
    QFont font = QApplication::font();
    const QString asked = toQString(family);
    if (QFontDatabase::hasFamily(asked))
        font.setFamilies({asked, font.family()});
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace

NoticePopup::NoticePopup(const NoticeRequest& request)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_edge(request.firstColor != kNoColor ? toQColor(request.firstColor) : QColor(0x99, 0xCC, 0xFF)) {
    setObjectName(QStringLiteral("velmoraNotice"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Colours through palettes rather than a style sheet, which would put a style of its own behind every part.
    fillBackground(*this, request.secondColor != kNoColor ? toQColor(request.secondColor) : QColor(Qt::white));

    // The title and the body carry the member's name and details as the service gave them.
    auto* title = new QLabel(toQString(request.title), this);
    title->setTextFormat(Qt::PlainText);
    title->setFont(noticeFont(request.titleFont, request.titleFontSize, true));
    title->setMargin(4);
    fillBackground(*title, m_edge);

    auto* body = new QLabel(toQString(request.body).replace(QLatin1String("\r\n"), QLatin1String("\n")), this);
    body->setTextFormat(Qt::PlainText);
    body->setFont(noticeFont(request.bodyFont, request.bodyFontSize, false));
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

void NoticePopup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(m_edge, 2));
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

NoticePopup* NoticePopup::show(const NoticeRequest& request) {
    auto* popup = new NoticePopup(request);
    popup->QWidget::show();
    return popup;
}

} // namespace velmora::platform
