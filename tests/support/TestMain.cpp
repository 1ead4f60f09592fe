/*
 * Runs all tests under one QApplication, offscreen unless the environment names a platform.
 */
#include "platform/ui/Application.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps using these, so they must outlive it.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    velmora::platform::applyDesignLook();
    return RUN_ALL_TESTS();
}
