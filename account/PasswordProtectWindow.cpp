#include "account/PasswordProtectWindow.h"

#include "account/ToolbarPageDesign.h"
#include "app/WindowTable.h"
#include "platform/ui/WindowManager.h"

namespace velmora::account {
namespace {

using namespace platform;
using namespace ToolbarPageControls;

constexpr ControlDesign kControls[] = {
    toolbarPageToolBar("-\n申请密码保护|acct-protect.png|申请密码保护\n退出|acct-exit.png|退出"),
    kToolbarPageFrame,
    kToolbarPageView,
};

WindowDesign design() {
    WindowDesign design = app::windowDesign(app::WindowId::PasswordProtect);
    design.controls = kControls;
    return design;
}

} // namespace

PasswordProtectWindow::PasswordProtectWindow()
    : Window(design()) {
    on(kToolBar, Event::Clicked, &PasswordProtectWindow::onPasswordProtectToolbarClicked);
}

void PasswordProtectWindow::onPasswordProtectToolbarClicked(const EventArgs& args) {
    // 申请密码保护 has no service page to go to; 退出 closes the page like its sibling's.
    if (args.a == kExit)
        destroyWindow(this);
}

} // namespace velmora::account
