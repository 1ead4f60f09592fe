// A bare Qt window of the login window's size, ended as soon as it shows: the reference startup_bench times the
// program's start against.
#include "bench/WindowShownExit.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    velmora::bench::WindowShownExit exitWhenShown;
    QWidget window;
    window.resize(334, 260);
    window.show();
    return QApplication::exec();
}
