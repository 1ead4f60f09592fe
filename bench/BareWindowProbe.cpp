// A bare Qt window of the login window's size, ended as soon as it shows: the reference startup_bench times the
// program's start against. With "label", the window shows one Chinese caption as well, so that it also pays for the
// system's fonts: a reference printed for information. With "stay" as well, the window stays until the process is
// ended: idle_bench's reference for a window at rest.
// Usage: bare_window_probe [label [stay]]
#include "bench/WindowShownExit.h"

#include <QApplication>
#include <QLabel>

#include <cstring>
#include <optional>

int main(int argc, char** argv) {
    const bool withLabel = argc > 1 && std::strcmp(argv[1], "label") == 0;
    const bool stays = argc > 2 && std::strcmp(argv[2], "stay") == 0;
    QApplication application(argc, argv);
    std::optional<velmora::bench::WindowShownExit> exitWhenShown;
    if (!stays)
        exitWhenShown.emplace();
    QWidget window;
    window.resize(334, 260);
    if (withLabel)
        (new QLabel(QStringLiteral("会员客户端"), &window))->move(10, 10);
    window.show();
    return QApplication::exec();
}
