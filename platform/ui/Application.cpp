#include "platform/ui/Application.h"

#include "platform/net/Threads.h"
#include "platform/ui/DesignStyle.h"
#include "platform/ui/WindowManager.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <utility>

namespace velmora::platform {
namespace {

const QString kDesignFace = QStringLiteral("WenQuanYi Zen Hei");

// Watches every event until a window is painted, then hands its task to the message loop and goes.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(std::function<void()> task)
        : QObject(QCoreApplication::instance())
        , m_task(std::move(task)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, QCoreApplication::instance(), std::move(m_task));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_task;
};

} // namespace

int runApplication(char* programName, const std::function<int()>& entry, const std::function<void()>& startAhead) {
    int argc = 1;
    char* argv[] = {programName, nullptr};
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    if (startAhead)
        startAhead();
    applyDesignLook();
    return entry();
}

void applyDesignLook() {
    // Qt's own texts (the buttons of a message box) in Chinese, from the distribution's translations.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new DesignStyle);
    // The design's face named outright, one that holds both the Latin and the Chinese characters of the captions:
    // measuring a caption then asks the system for no other fonts to fall back on. Without it, the system's own face
    // and its fallbacks.
    QFont font = QApplication::font();
    if (QFontDatabase::hasFamily(kDesignFace)) {
        font.setFamily(kDesignFace);
        font.setStyleStrategy(QFont::NoFontMerging);
    }
    font.setPixelSize(12);
    QApplication::setFont(font);
}

void afterFirstWindowPainted(std::function<void()> task) {
    new FirstPaintWatch(std::move(task));
}

void loadPictureDecodersAhead() {
    startThread([] { QImageReader::supportedImageFormats(); });
}

void runMessageLoop() {
    if (WindowManager::instance().liveWindowCount() > 0)
        QApplication::exec();
}

} // namespace velmora::platform
