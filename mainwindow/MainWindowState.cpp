/*
 * Holds the one state object, created on the first call.
 */
#include "mainwindow/MainWindowState.h"

namespace velmora::mainwindow {

MainWindowState& mainWindowState() {
    static MainWindowState state;
    return state;
}

} // namespace velmora::mainwindow
