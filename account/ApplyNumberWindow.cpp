/*
 * Builds a toolbar page, paints it with the skin colours and acts on its toolbar. design() adds
 * the controls to the window's entry in the shared table, the constructor binds the handlers, the
 * Created handler replaces the frame's designed colours, and a click arrives with the button's
 * position in args.a.
 */
#include "account/ApplyNumberWindow.h"

#include "account/RegisterWindow.h"
#include "account/ToolbarPageDesign.h"
#include "app/ColorScheme.h"
#include "app/WindowTable.h"
#include "platform/ui/WindowManager.h"

namespace velmora::account {
namespace {

using namespace platform;
using namespace ToolbarPageControls;

// Each line of the toolbar text is one item: the leading "-" takes position 0, so 普通号码 is 1, 靓号 2
// and 退出 3, as onApplyNumberToolbarClicked expects.
constexpr ControlDesign kControls[] = {
    toolbarPageToolBar("-\n普通号码|acct-number.png|普通号码\n靓号|acct-fancy.png|靓号\n退出|acct-exit.png|退出"),
    kToolbarPageFrame,
    kToolbarPageView,
};

WindowDesign design() {
    WindowDesign design = app::windowDesign(app::WindowId::ApplyNumber);
    design.controls = kControls;
    return design;
}

} // namespace

ApplyNumberWindow::ApplyNumberWindow()
    : Window(design()) {
    on("", Event::Created, &ApplyNumberWindow::onApplyNumberWindowCreated);
    on(kToolBar, Event::Clicked, &ApplyNumberWindow::onApplyNumberToolbarClicked);
}

void ApplyNumberWindow::onApplyNumberWindowCreated() {
    using app::ColorScheme;
    setBackColor(ColorScheme::read("bg"));
    control(kToolBar).setBackColor(ColorScheme::read("bg"));
    Shape frame = control<Shape>(kFrame);
    frame.setFillColor(ColorScheme::read("fg"));
    frame.setLineColor(ColorScheme::read("ln"));
}

void ApplyNumberWindow::onApplyNumberToolbarClicked(const EventArgs& args) {
    switch (args.a) {
    case kNormalNumber:
    case kFancyNumber:
        // Both kinds lead to the same form: nothing of the choice reaches it.
        loadWindow<RegisterWindow>(nullptr, true);
        break;
    case kExit:
        destroyWindow(this);
        break;
    default:
        break;
    }
}

} // namespace velmora::account
