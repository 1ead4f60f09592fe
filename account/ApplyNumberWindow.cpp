#include "account/ApplyNumberWindow.h"

#include "app/WindowTable.h"

namespace velmora::account {
namespace {

platform::WindowDesign design() {
    const app::WindowEntry& entry = app::windowEntry(app::WindowId::ApplyNumber);
    return {.caption = entry.caption,
            .width = entry.width,
            .height = entry.height,
            .left = app::kWindowDesignLeft,
            .top = app::kWindowDesignTop};
}

} // namespace

ApplyNumberWindow::ApplyNumberWindow() : Window(design()) {}

} // namespace velmora::account
