// A bare Qt window of the login window's size, ended as soon as it shows: the reference startup_bench times the
// program's start against. With "label", the window shows one Chinese caption as well, so that it also pays for the
// system's fonts: a reference printed for information. With "stay", the window stays until the process is ended:
// idle_bench's reference for a window at rest; with "tick" as well, a 200 ms timer that does nothing runs beside it,
// what the main window's docking tick costs before it does anything.
// Usage: bare_window_probe [label] [stay] [tick]
#include "bench/WindowShownExit.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstring>
#include <optional>

namespace {

bool given(int argc, char** argv, const char* word) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], word) == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    std::optional<velmora::bench::WindowShownExit> exitWhenShown;
    if (!given(argc, argv, "stay"))
        exitWhenShown.emplace();
    QWidget window;
    window.resize(334, 260);
    if (given(argc, argv, "label"))
        (new QLabel(QStringLiteral("会员客户端"), &window))->move(10, 10);
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [] {});
    if (given(argc, argv, "tick"))
        tick.start(200);
    window.show();
    return QApplication::exec();
}
