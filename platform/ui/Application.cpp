#include "platform/ui/Application.h"

#include "platform/ui/WindowManager.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace velmora::platform {

int runApplication(char* programName, const std::function<int()>& entry) {
    int argc = 1;
    char* argv[] = {programName, nullptr};
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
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
    // The design's face named outright, one that holds both the Latin and the Chinese characters of the captions:
    // measuring a caption then needs no search through the system's fonts for one that has its characters.
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("WenQuanYi Zen Hei"), font.family()});
    font.setPixelSize(12);
    QApplication::setFont(font);
}

void runMessageLoop() {
    if (WindowManager::instance().liveWindowCount() > 0)
        QApplication::exec();
}

} // namespace velmora::platform
