#include "platform/ui/Application.h"

#include "platform/ui/WindowManager.h"

#include <QApplication>
#include <QFont>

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
    QApplication::setQuitOnLastWindowClosed(false);
    QFont font = QApplication::font();
    font.setPixelSize(12);
    QApplication::setFont(font);
}

void runMessageLoop() {
    if (WindowManager::instance().liveWindowCount() > 0)
        QApplication::exec();
}

} // namespace velmora::platform
