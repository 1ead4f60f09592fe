#include "report/TestInfoWindow.h"

#include "app/WindowTable.h"
#include "platform/ui/WindowManager.h"

namespace velmora::report {

TestInfoWindow::TestInfoWindow()
    : Window(app::windowDesign(app::WindowId::TestInfo)) {}

void openTestInfoForm(const platform::Text&) {
    platform::loadWindow<TestInfoWindow>(nullptr, true);
}

} // namespace velmora::report
