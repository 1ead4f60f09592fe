#include "app/ProgramEntry.h"

#include <QApplication>

int main(int, char** argv) {
    // Qt gets the program's name only: the command line is not read.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    return velmora::app::programEntry();
}
